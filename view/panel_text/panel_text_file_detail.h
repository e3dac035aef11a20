#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "view/panel_text/panel_text_file.h"

// What the platforms' file readers share, and what each platform supplies to the one read loop
// (panel_text_file.cpp): opening, looking at and reading a file with the system's own calls.
namespace panel_text::detail {

// The error for `name` with the system's description of why it could not be opened or read.
FileOpenError OpenError(const std::string& name, std::string_view reason);

// Throws TextCapacityError for a file of `size` bytes that the panel cannot hold.
void RequireCapacity(std::size_t size);

#ifdef _WIN32
using NativeFile = void*;  // a HANDLE
#else
using NativeFile = int;  // a file descriptor
#endif

// Opens the file `name` for reading without blocking; throws FileOpenError.
NativeFile OpenForReading(const std::string& name);

// The size of the opened file, which must be a regular file on a disk; throws FileOpenError.
std::size_t RegularFileSize(NativeFile file, const std::string& name);

// Reads up to `wanted` bytes into `into`, at least one unless the file has ended; throws
// FileOpenError.
std::size_t ReadSome(NativeFile file, const std::string& name, char* into, std::size_t wanted);

void Close(NativeFile file) noexcept;

}  // namespace panel_text::detail
