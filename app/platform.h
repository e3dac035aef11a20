#pragma once

#include <QString>

// What differs between the desktops the program runs on: a Linux desktop (X11 or Wayland) and
// Windows. One source file per platform implements it.
namespace app::platform {

// Whether the program picks X11 under a Wayland session itself; Windows has one display only.
bool ChoosesX11UnderWayland();

// A TrueType file with Tahoma to register when the system lacks the family; empty where the
// system has a Tahoma of its own (Windows).
QString FallbackTahomaFile();

// Makes the application receive QEvent::LocaleChange whenever the system announces that the
// user's regional settings have changed; nothing where the system announces no such change.
// Needs the application object.
void WatchRegionalSettings();

}  // namespace app::platform
