/*
 * Builds what the platform readers share: the open error's message, naming the resolved path and
 * the trimmed system reason, and the capacity check.
 */
#include "ui/panel/panel_text/panel_text_file.h"

#include <filesystem>

#include "ui/panel/panel_text/panel_text_file_detail.h"

namespace panel_text {
namespace {

// The bare name resolved against the working folder, in the platform's own path form, in UTF-8.
std::string FullPath(const std::string& name) {
    std::error_code error;
    const auto utf8Name = std::u8string(name.begin(), name.end());
    const std::filesystem::path path = std::filesystem::absolute(utf8Name, error);
    // A name that cannot be resolved is shown as given.
    if (error) return name;
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

namespace detail {

FileOpenError OpenError(const std::string& name, std::string_view reason) {
    return FileOpenError("Cannot open file \"" + FullPath(name) + "\". " +
                         TrimSystemMessage(reason));
}

void RequireCapacity(std::size_t size) {
    if (size > PanelFileCapacity) throw TextCapacityError();
}

}  // namespace detail

std::string TrimSystemMessage(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        const auto c = static_cast<unsigned char>(text[end - 1]);
        // Keeps up to the last character that is not a control, space, full stop or DEL; "Not
        // found.\n" becomes "Not found".
        if (c > ' ' && c != '.' && c != 0x7F) break;
        --end;
    }
    return std::string(text.substr(0, end));
}

}  // namespace panel_text
