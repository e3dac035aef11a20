#include "view/panel_text/panel_text_file.h"

#include <algorithm>
#include <filesystem>

#include "view/panel_text/panel_text_file_detail.h"

namespace panel_text {
namespace {

// Closes the file however the read ends.
class OpenFile {
public:
    explicit OpenFile(detail::NativeFile file) : file_(file) {}
    ~OpenFile() { detail::Close(file_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    detail::NativeFile Get() const { return file_; }

private:
    detail::NativeFile file_;
};

// The bare name resolved against the working folder, in the platform's own path form, in UTF-8.
std::string FullPath(const std::string& name) {
    std::error_code error;
    const auto utf8Name = std::u8string(name.begin(), name.end());
    const std::filesystem::path path = std::filesystem::absolute(utf8Name, error);
    if (error) return name;
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

namespace detail {

FileOpenError OpenError(const std::string& name, std::string_view reason) {
    return FileOpenError(FileOpenMessage(FullPath(name), reason));
}

void RequireCapacity(std::size_t size) {
    if (size > PanelFileCapacity) throw TextCapacityError();
}

}  // namespace detail

std::string ReadPanelTextFile(const std::string& name) {
    const OpenFile file(detail::OpenForReading(name));
    const std::size_t size = detail::RegularFileSize(file.Get(), name);
    detail::RequireCapacity(size);

    // The bytes as they are, CR LF and all. The file may still grow while it is read: stop one
    // byte past the capacity.
    std::string bytes(size + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == bytes.size()) {
            detail::RequireCapacity(length);
            bytes.resize(std::min(bytes.size() * 2, PanelFileCapacity + 1));
        }
        const std::size_t count =
            detail::ReadSome(file.Get(), name, bytes.data() + length, bytes.size() - length);
        if (count == 0) break;
        length += count;
    }
    detail::RequireCapacity(length);
    bytes.resize(length);
    return bytes;
}

std::string TrimSystemMessage(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        const auto c = static_cast<unsigned char>(text[end - 1]);
        if (c > ' ' && c != '.' && c != 0x7F) break;
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string FileOpenMessage(std::string_view fullPath, std::string_view reason) {
    return "Cannot open file \"" + std::string(fullPath) + "\". " + TrimSystemMessage(reason);
}

}  // namespace panel_text
