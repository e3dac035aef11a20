#pragma once

// The program's one UTF-8 unit. Encoding is the core's wage::ToUtf8 (its error messages are
// UTF-8 too); this adds single code points and the one strict decoder.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf {

// A code point and the number of bytes its UTF-8 sequence takes.
struct CodePoint {
    char32_t Value;
    std::size_t Length;
};

// The well-formed UTF-8 sequence at the start of `bytes`: no overlong form, no surrogate, nothing
// above U+10FFFF, nothing cut off. Nothing when `bytes` is empty or starts otherwise.
std::optional<CodePoint> NextCodePoint(std::string_view bytes);

// Well-formed UTF-8 as UTF-16; nothing at the first ill-formed sequence.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Appends the UTF-8 of `codePoint`; a surrogate or a value above U+10FFFF becomes U+FFFD.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace utf
