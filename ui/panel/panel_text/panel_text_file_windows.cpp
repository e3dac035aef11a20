#include <windows.h>

#include <algorithm>

#include "ui/panel/panel_text/panel_text_file.h"
#include "ui/panel/panel_text/panel_text_file_detail.h"

namespace panel_text {
namespace {

using detail::RequireCapacity;

// Closes the handle however the read ends.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

std::wstring Wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                          size);
    return text;
}

std::string Utf8(const wchar_t* text, int length) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// The system's description of the error, in the user's language.
std::string SystemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text = length > 0 ? Utf8(buffer, static_cast<int>(length))
                                  : "System error " + std::to_string(error);
    ::LocalFree(buffer);
    return text;
}

FileOpenError OpenError(const std::string& name, DWORD error) {
    return detail::OpenError(name, SystemMessage(error));
}

}  // namespace

std::string ReadPanelTextFile(const std::string& name) {
    // Shared for reading only: a file another program holds open for writing is refused. A folder
    // does not open without backup semantics, so the system refuses it (access denied).
    const FileHandle file(::CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) throw OpenError(name, ::GetLastError());
    // A device or a pipe by that name could block the read: only files on a disk are read.
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) throw OpenError(name, ERROR_ACCESS_DENIED);
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.Get(), &size)) throw OpenError(name, ::GetLastError());
    RequireCapacity(static_cast<std::size_t>(size.QuadPart));

    // Binary: the bytes as they are, CR LF and all. Stop one byte past the capacity.
    std::string bytes(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == bytes.size()) {
            RequireCapacity(length);
            bytes.resize(std::min(bytes.size() * 2, PanelFileCapacity + 1));
        }
        const auto wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - length, 1U << 30));
        DWORD count = 0;
        if (!::ReadFile(file.Get(), bytes.data() + length, wanted, &count, nullptr)) {
            throw OpenError(name, ::GetLastError());
        }
        if (count == 0) break;
        length += count;
    }
    RequireCapacity(length);
    bytes.resize(length);
    return bytes;
}

}  // namespace panel_text
