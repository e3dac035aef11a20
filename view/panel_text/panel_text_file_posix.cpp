#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "view/panel_text/panel_text_file_detail.h"

namespace panel_text::detail {
namespace {

FileOpenError OpenError(const std::string& name, int errorNumber) {
    char buffer[256];
    // The GNU strerror_r, which returns the text in the user's language.
    return detail::OpenError(name, ::strerror_r(errorNumber, buffer, sizeof buffer));
}

// A folder says so; any other file that is not a regular file (FIFO, socket, device) is refused
// the way the system refuses opening a socket.
void RequireRegularFile(const std::string& name, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) throw OpenError(name, EISDIR);
    if (!S_ISREG(info.st_mode)) throw OpenError(name, ENXIO);
}

}  // namespace

NativeFile OpenForReading(const std::string& name) {
    // Look before opening: opening a device or a FIFO can block or have side effects.
    struct stat info;
    if (::stat(name.c_str(), &info) != 0) throw OpenError(name, errno);
    RequireRegularFile(name, info);
    const int file = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) throw OpenError(name, errno);
    // (cppcheck also reads this file as if built for Windows, where NativeFile is a HANDLE.)
    // cppcheck-suppress CastIntegerToAddressAtReturn
    return file;
}

std::size_t RegularFileSize(NativeFile file, const std::string& name) {
    // The name may have been replaced between the look and the open.
    struct stat info;
    if (::fstat(file, &info) != 0) throw OpenError(name, errno);
    RequireRegularFile(name, info);
    return static_cast<std::size_t>(info.st_size);
}

std::size_t ReadSome(NativeFile file, const std::string& name, char* into, std::size_t wanted) {
    for (;;) {
        const ssize_t count = ::read(file, into, wanted);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) throw OpenError(name, errno);
    }
}

void Close(NativeFile file) noexcept { ::close(file); }

}  // namespace panel_text::detail
