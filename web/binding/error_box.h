#pragma once

#include <string>

namespace web {

// The error box as the desktop's shows an error: its title and its text, in UTF-8.
struct ErrorBox {
    std::string Title;
    std::string Text;
};

// The box for an error's message, titled after the module's file as the desktop's box is after
// the program's.
ErrorBox ErrorBoxFor(const std::string& message);

}  // namespace web
