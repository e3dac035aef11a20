#include "app/platform.h"

namespace app::platform {

bool ChoosesX11UnderWayland() { return true; }

// Debian's fonts-wine ships Tahoma where fontconfig does not look.
QString FallbackTahomaFile() { return QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"); }

// A Linux desktop announces no change of the regional settings to a running program: the
// separator read at start-up stays in force.
void WatchRegionalSettings() {}

}  // namespace app::platform
