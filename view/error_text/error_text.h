#pragma once

// The texts of the error box, which shows every error that ends a handler. Texts are UTF-8.

#include <exception>
#include <string>
#include <string_view>

namespace error_text {

// The message box text: the error's message with a full stop appended, unless the message is
// empty or already ends in a character whose code is at most that of the full stop.
std::string ErrorBoxText(std::string_view message);

// The program's name as the box title: the program file's name without its folder, cut at the
// first full stop, every character after the first in lower case.
std::string ProgramTitle(std::string_view programFile);

// The message an error carries: a standard exception's own, "Unknown error" for anything else.
std::string ErrorMessage(const std::exception_ptr& error);

}  // namespace error_text
