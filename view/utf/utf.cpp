/*
 * Decodes UTF-8 strictly into UTF-16 and encodes single code points. DecodeUtf8 walks the bytes
 * with NextCodePoint and appends each code point's UTF-16 units. AppendUtf8 passes a code point
 * through UTF-16 so that the core's ToUtf8 does the byte encoding.
 */
#include "view/utf/utf.h"

#include "wage/number_text.h"

namespace utf {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf16(char32_t c, std::u16string& out) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // Example: U+1F600 gives offset 0xF600, so the high unit is 0xD83D and the low unit is 0xDE00.
    const char32_t offset = c - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

std::optional<CodePoint> NextCodePoint(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    // Leads from 0x80 to 0xC1 (continuation bytes or overlong two-byte starts) and leads of 0xF5
    // and above get length 0 and are rejected.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > bytes.size()) return std::nullopt;
    // The lead byte keeps 7 - length payload bits; a two-byte lead is masked with 0x1F and keeps
    // 5.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // The smallest value each length may encode; a decoded value below it is an overlong form.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > 0x10FFFF || IsSurrogate(c)) return std::nullopt;
    return CodePoint{c, length};
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::optional<CodePoint> next = NextCodePoint(bytes);
        if (!next) return std::nullopt;
        AppendUtf16(next->Value, text);
        bytes.remove_prefix(next->Length);
    }
    return text;
}

void AppendUtf8(char32_t codePoint, std::string& out) {
    if (IsSurrogate(codePoint) || codePoint > 0x10FFFF) codePoint = Replacement;
    std::u16string units;
    AppendUtf16(codePoint, units);
    out += wage::ToUtf8(units);
}

}  // namespace utf
