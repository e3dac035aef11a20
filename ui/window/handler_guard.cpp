/*
 * Runs event handlers under a catch-all and passes any escaping error to one process-wide sink.
 */
#include "ui/window/handler_guard.h"

namespace ui {

namespace {

HandlerErrorSink errorSink = nullptr;

}  // namespace

HandlerErrorSink SetHandlerErrorSink(HandlerErrorSink sink) {
    // Returning the old sink lets a caller put it back afterwards.
    const HandlerErrorSink previous = errorSink;
    errorSink = sink;
    return previous;
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        if (!errorSink) throw;
        errorSink(std::current_exception());
    }
}

}  // namespace ui
