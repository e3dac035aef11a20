#include <windows.h>

#include <string>

#include "refused_file.h"
#include "view/panel_text/panel_text_file.h"

namespace {

QString Reason(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::string text = QString::fromWCharArray(buffer, length).toStdString();
    ::LocalFree(buffer);
    return QString::fromStdString(panel_text::TrimSystemMessage(text));
}

}  // namespace

QString MissingFileReason() { return Reason(ERROR_FILE_NOT_FOUND); }
QString FolderReason() { return Reason(ERROR_ACCESS_DENIED); }

RefusedFile::RefusedFile(const QString& name) {
    const HANDLE file = ::CreateFileW(reinterpret_cast<const wchar_t*>(name.utf16()), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    made_ = file != INVALID_HANDLE_VALUE;
    if (made_) handle_ = file;
}

RefusedFile::~RefusedFile() {
    if (made_) ::CloseHandle(static_cast<HANDLE>(handle_));
}

QString RefusedFile::Reason() const { return ::Reason(ERROR_SHARING_VIOLATION); }
