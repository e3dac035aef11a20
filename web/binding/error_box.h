#pragma once

#include <string>
#include <string_view>

namespace web {

// The error box as the desktop's shows an error: its title and its text, in UTF-8.
struct ErrorBox {
    std::string Title;
    std::string Text;
};

// The box for an error's message, titled after the module's file as the desktop's box is after
// the program's.
ErrorBox ErrorBoxFor(const std::string& message);

// The panel's message for a file that could not be fetched: `url` stands for the file's full
// path and `reason` for the system's description of the failure.
std::string FileOpenMessage(const std::string& url, std::string_view reason);

}  // namespace web
