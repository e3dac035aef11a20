#include "view/error_text/error_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "view/utf/utf.h"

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
        const std::optional<utf::CodePoint> next = utf::NextCodePoint(text);
        if (!next) {
            lower += text[0];
            text.remove_prefix(1);
            continue;
        }
        if (next->Value == CapitalIWithDot) {
            lower += "i\xCC\x87";
        } else {
            utf::AppendUtf8(LowerCase(next->Value), lower);
        }
        text.remove_prefix(next->Length);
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
    const std::optional<utf::CodePoint> first = utf::NextCodePoint(name);
    const std::size_t firstLength = first ? first->Length : 1;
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
