#pragma once

#include <optional>
#include <string>

namespace app {

// What the environment says about the user's display.
struct DisplayEnvironment {
    std::optional<std::string> QtPlatform;      // QT_QPA_PLATFORM
    std::optional<std::string> XDisplay;        // DISPLAY
    std::optional<std::string> WaylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> SessionType;     // XDG_SESSION_TYPE
};

// The window places itself and reads its outer frame, which only the X11 platform allows. On a
// Wayland session that also runs an X server (XWayland) and when the user has chosen no
// platform, this gives the platform list that prefers X11 and falls back to Wayland; otherwise
// nothing, and the toolkit's own choice stands.
std::optional<std::string> PreferredPlatform(const DisplayEnvironment& environment);

// The environment of this process.
DisplayEnvironment CurrentDisplayEnvironment();

// Sets QT_QPA_PLATFORM to the preferred platform, if any; must run before the application
// object is created.
void PreferX11Platform();

}  // namespace app
