#include <windows.h>

#include <iterator>

#include "ui/window/regional_settings.h"

namespace ui {

// Asked of the system each time: the toolkit keeps the settings it read at start-up.
QString UserDecimalSeparator() {
    wchar_t separator[8] = {};  // the system allows up to four characters and the terminator
    const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                         std::size(separator));
    if (length <= 1) return {};
    return QString::fromWCharArray(separator, length - 1);
}

}  // namespace ui
