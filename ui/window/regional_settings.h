#pragma once

#include <QString>

namespace ui {

// The decimal separator of the user's regional settings as they are now; empty when the
// settings give none.
QString UserDecimalSeparator();

}  // namespace ui
