/*
 * Checks typed text one code unit at a time, skipping control characters and refusing at the first
 * non-digit; empty text is not refused.
 */
#include "view/field_typing/field_typing.h"

namespace field_typing {
namespace {

bool IsControl(char16_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

}  // namespace

bool RefusedInDigitsOnlyField(std::u16string_view typed) {
    for (const char16_t c : typed) {
        if (IsControl(c)) continue;
        if (c < u'0' || c > u'9') return true;
    }
    return false;
}

}  // namespace field_typing
