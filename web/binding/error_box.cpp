#include "web/binding/error_box.h"

#include "view/error_text/error_text.h"
#include "view/panel_text/panel_text_file.h"

#ifndef PROGRAM_FILE
#define PROGRAM_FILE "cista-mzda.wasm"
#endif

namespace web {

ErrorBox ErrorBoxFor(const std::string& message) {
    return {error_text::ProgramTitle(PROGRAM_FILE), error_text::ErrorBoxText(message)};
}

std::string FileOpenMessage(const std::string& url, std::string_view reason) {
    return "Cannot open file \"" + url + "\". " + panel_text::TrimSystemMessage(reason);
}

}  // namespace web
