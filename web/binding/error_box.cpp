/*
 * Builds the page's error box for a message: the title from the module's file name, the text from
 * the message.
 */
#include "web/binding/error_box.h"

#include "view/error_text/error_text.h"

#ifndef PROGRAM_FILE
#define PROGRAM_FILE "cista-mzda.wasm"
#endif

namespace web {

ErrorBox ErrorBoxFor(const std::string& message) {
    return {error_text::ProgramTitle(PROGRAM_FILE), error_text::ErrorBoxText(message)};
}

}  // namespace web
