/*
 * Gives the system locale's decimal separator, as Qt's QLocale reports it.
 */
#include "ui/window/regional_settings.h"

#include <QLocale>

namespace ui {

QString UserDecimalSeparator() { return QLocale::system().decimalPoint(); }

}  // namespace ui
