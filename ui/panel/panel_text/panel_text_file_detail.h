#pragma once

#include <cstddef>
#include <string>

#include "ui/panel/panel_text/panel_text_file.h"

// What the platforms' file readers share.
namespace panel_text::detail {

// The error for `name` with the system's description of why it could not be opened or read.
FileOpenError OpenError(const std::string& name, std::string_view reason);

// Throws TextCapacityError for a file of `size` bytes that the panel cannot hold.
void RequireCapacity(std::size_t size);

}  // namespace panel_text::detail
