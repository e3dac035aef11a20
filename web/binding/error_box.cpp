#include "web/binding/error_box.h"

#include <cctype>

#include "ui/panel/panel_text/panel_text_file.h"

#ifndef PROGRAM_FILE
#define PROGRAM_FILE "cista-mzda.wasm"
#endif

namespace web {
namespace {

// A full stop ends the text unless the message is empty or ends in a character whose code is at
// most that of the full stop.
std::string ErrorBoxText(const std::string& message) {
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
    return message + '.';
}

// The file's name without its folder, cut at its first full stop, every character after the
// first in lower case.
std::string ProgramTitle(std::string_view programFile) {
    std::string name(programFile.substr(programFile.find_last_of('/') + 1));
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

}  // namespace

ErrorBox ErrorBoxFor(const std::string& message) {
    return {ProgramTitle(PROGRAM_FILE), ErrorBoxText(message)};
}

std::string FileOpenMessage(const std::string& url, std::string_view reason) {
    return "Cannot open file \"" + url + "\". " + panel_text::TrimSystemMessage(reason);
}

}  // namespace web
