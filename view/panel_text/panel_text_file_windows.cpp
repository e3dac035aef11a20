#include <windows.h>

#include <algorithm>

#include "view/panel_text/panel_text_file_detail.h"

namespace panel_text::detail {
namespace {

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

NativeFile OpenForReading(const std::string& name) {
    // Binary, shared for reading only: a file another program holds open for writing is refused.
    // A folder does not open without backup semantics, so the system refuses it (access denied).
    const HANDLE file = ::CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw OpenError(name, ::GetLastError());
    return file;
}

std::size_t RegularFileSize(NativeFile file, const std::string& name) {
    // A device or a pipe by that name could block the read: only files on a disk are read.
    if (::GetFileType(file) != FILE_TYPE_DISK) throw OpenError(name, ERROR_ACCESS_DENIED);
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file, &size)) throw OpenError(name, ::GetLastError());
    return static_cast<std::size_t>(size.QuadPart);
}

std::size_t ReadSome(NativeFile file, const std::string& name, char* into, std::size_t wanted) {
    DWORD count = 0;
    if (!::ReadFile(file, into, static_cast<DWORD>(std::min<std::size_t>(wanted, 1U << 30)), &count,
                    nullptr)) {
        throw OpenError(name, ::GetLastError());
    }
    return count;
}

void Close(NativeFile file) noexcept { ::CloseHandle(file); }

}  // namespace panel_text::detail
