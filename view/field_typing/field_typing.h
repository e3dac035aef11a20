#pragma once

#include <string_view>

namespace field_typing {

// True when typed text holds a character that a digits-only field refuses: anything but 0 to 9
// and the control characters (U+0000 to U+001F, U+007F to U+009F), which shortcuts such as
// Ctrl+V type. Only typing is judged: pasted text reaches the number conversions unchanged.
bool RefusedInDigitsOnlyField(std::u16string_view typed);

}  // namespace field_typing
