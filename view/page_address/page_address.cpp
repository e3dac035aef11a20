/*
 * Turns the four calculator inputs into a query string and back. WriteQuery writes each text's
 * UTF-8 bytes behind its parameter name, percent-encoding every byte outside a small set.
 * ReadQuery splits the query into pairs, percent-decodes names and values, and turns the value
 * bytes into UTF-16. That conversion checks UTF-8 strictly and puts U+FFFD in place of each
 * ill-formed byte. SetOnce keeps the first occurrence of a name that is repeated.
 */
#include "view/page_address/page_address.h"

#include <cstddef>
#include <cstdint>

#include "wage/number_text.h"

namespace page_address {
namespace {

// Every byte of a multi-byte UTF-8 sequence is at least 0x80, so it is always percent-encoded.
bool KeptAsIs(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~' || byte == ',';
}

void AppendEncoded(std::string& query, std::u16string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char c : wage::ToUtf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeptAsIs(byte)) {
            query += c;
        } else {
            query += '%';
            // The high nibble comes first. For example, "á" is C3 A1 in UTF-8 and is written
            // "%C3%A1".
            query += Hex[byte >> 4];
            query += Hex[byte & 0xF];
        }
    }
}

// The -1 result marks a non-hex character, and callers test for it before using the value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "+" is turned into a space before any "%" is looked at. A literal plus therefore has to
        // arrive as "%2B", which AppendEncoded always writes.
        if (text[i] == '+') {
            bytes += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // For example, "%4a" gives 4 * 16 + 10 = 74. The byte may be anything, including "&"
            // or a byte that is not valid UTF-8; FromUtf8 deals with it later.
            bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The length of the well-formed UTF-8 sequence at `at` and its code point, or 0 if ill-formed.
std::size_t Utf8Sequence(std::string_view bytes, std::size_t at, char32_t& codePoint) {
    // The lambda indexes relative to `at`, and bytes past the lead are read only after the length
    // check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // These bounds apply only to the second byte, and they are narrowed for the leads E0, ED, F0
    // and F4. Every later byte must lie in 80..BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        // For example, ED A0 80 is refused, because A0 is above the narrowed high bound of 9F.
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        // Each continuation byte adds six bits. For C3 A1, the lead gives 0x03, and then (0x03 <<
        // 6) | 0x21 = 0xE1.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

std::u16string FromUtf8(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8Sequence(bytes, at, codePoint);
        if (length == 0) {
            text += u'\uFFFD';
            // The loop steps one byte only, so the next byte is tried as a fresh lead. A truncated
            // E2 82 at the end therefore gives two U+FFFD.
            ++at;
            continue;
        }
        at += length;
        if (codePoint < 0x10000) {
            text += static_cast<char16_t>(codePoint);
        } else {
            // This splits the code point into a surrogate pair. For U+1F600, the value becomes
            // 0xF600, which gives 0xD83D and then 0xDE00.
            codePoint -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (codePoint >> 10));
            text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return text;
}

void SetOnce(std::optional<std::u16string>& field, std::string_view value) {
    // A field that is already set keeps its first value.
    if (!field) field = FromUtf8(PercentDecoded(value));
}

}  // namespace

std::string WriteQuery(const AddressInputs& inputs) {
    std::string query;
    const auto append = [&](std::string_view name, std::u16string_view text) {
        // The first pair is preceded by "?" and each later pair by "&".
        query += query.empty() ? '?' : '&';
        query += name;
        query += '=';
        AppendEncoded(query, text);
    };
    append(GrossWageName, inputs.GrossWage);
    append(ChildCountName, inputs.ChildCount);
    append(ChildReliefName, inputs.ChildRelief);
    // The spouse parameter is always written, as "1" or "0".
    append(SpouseName, inputs.SpouseClaimed ? u"1" : u"0");
    return query;
}

AddressFields ReadQuery(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    AddressFields fields;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // When there is no "&", the whole rest of the query is consumed, so the loop ends.
        query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);

        const std::size_t equals = pair.find('=');
        // A pair without "=" has an empty value, so a known name still sets its field to empty
        // text.
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        // With no "=", substr takes the whole pair as the name.
        const std::string name = PercentDecoded(pair.substr(0, equals));
        if (name == GrossWageName) {
            SetOnce(fields.GrossWage, value);
        } else if (name == ChildCountName) {
            SetOnce(fields.ChildCount, value);
        } else if (name == ChildReliefName) {
            SetOnce(fields.ChildRelief, value);
        } else if (name == SpouseName && !fields.SpouseClaimed) {
            fields.SpouseClaimed = PercentDecoded(value) == "1";
        }
    }
    return fields;
}

}  // namespace page_address
