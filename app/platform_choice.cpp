/*
 * Decides from the display variables whether to set QT_QPA_PLATFORM before the toolkit starts.
 * CurrentDisplayEnvironment reads the variables, PreferredPlatform makes the choice, and
 * PreferX11Platform writes it only where the platform asks for it.
 */
#include "app/platform_choice.h"

#include <QByteArray>
#include <cstdlib>

#include "app/platform.h"

namespace app {
namespace {

bool IsSet(const std::optional<std::string>& value) { return value && !value->empty(); }

std::optional<std::string> Variable(const char* name) {
    if (const char* value = std::getenv(name)) return value;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PreferredPlatform(const DisplayEnvironment& environment) {
    // A platform the user has set stands, and without DISPLAY there is no X server to prefer; an
    // empty variable counts as unset.
    if (IsSet(environment.QtPlatform) || !IsSet(environment.XDisplay)) return std::nullopt;
    const bool wayland =
        IsSet(environment.WaylandDisplay) || environment.SessionType == std::string("wayland");
    // On a plain X session the toolkit picks X11 by itself.
    if (!wayland) return std::nullopt;
    // Qt tries the platforms in this order, so wayland is used when xcb cannot start.
    return "xcb;wayland";
}

DisplayEnvironment CurrentDisplayEnvironment() {
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
            Variable("XDG_SESSION_TYPE")};
}

void PreferX11Platform() {
    if (!platform::ChoosesX11UnderWayland()) return;
    if (const auto platform = PreferredPlatform(CurrentDisplayEnvironment())) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
}

}  // namespace app
