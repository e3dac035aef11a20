#include "view/error_text/error_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace error_text {
namespace {

struct LowerCaseRun {
    char32_t First;
    char32_t Last;
    int Stride;
    int Delta;
};

constexpr LowerCaseRun LowerCaseRuns[] = {
#include "view/error_text/lower_case_runs.inc"
};

constexpr char32_t CapitalIWithDot = 0x130;  // lowers to "i" and a combining dot above

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point; a
// byte that starts none counts as a sequence of one, kept as it is.
std::size_t NextCodePoint(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 0;
    if (length == 0 || length > text.size()) {
        codePoint = 0;
        return 1;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            codePoint = 0;
            return 1;
        }
        c = (c << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        codePoint = 0;
        return 1;
    }
    codePoint = c;
    return length;
}

char32_t LowerCase(char32_t c) {
    const LowerCaseRun* run =
        std::upper_bound(std::begin(LowerCaseRuns), std::end(LowerCaseRuns), c,
                         [](char32_t value, const LowerCaseRun& r) { return value < r.First; });
    if (run == std::begin(LowerCaseRuns)) return c;
    --run;
    if (c > run->Last || (c - run->First) % static_cast<char32_t>(run->Stride) != 0) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run->Delta);
}

// `text` with every character in lower case; bytes that are no UTF-8 stay as they are.
std::string ToLower(std::string_view text) {
    std::string lower;
    while (!text.empty()) {
        char32_t c;
        const std::size_t length = NextCodePoint(text, c);
        if (length == 1 && static_cast<unsigned char>(text[0]) >= 0x80) {
            lower += text[0];
        } else if (c == CapitalIWithDot) {
            lower += "i\xCC\x87";
        } else {
            AppendUtf8(LowerCase(c), lower);
        }
        text.remove_prefix(length);
    }
    return lower;
}

// The file name without its folder.
std::string_view FileName(std::string_view path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ErrorBoxText(std::string_view message) {
    // A character beyond ASCII ends in a byte above the full stop's in UTF-8, as its code is.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') {
        return std::string(message);
    }
    return std::string(message) + '.';
}

std::string ProgramTitle(std::string_view programFile) {
    std::string_view name = FileName(programFile);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return {};
    char32_t first;
    const std::size_t firstLength = NextCodePoint(name, first);
    return std::string(name.substr(0, firstLength)) + ToLower(name.substr(firstLength));
}

std::string ErrorMessage(const std::exception_ptr& error) {
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
        }
    }
    return "Unknown error";
}

}  // namespace error_text
