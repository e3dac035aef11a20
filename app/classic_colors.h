#pragma once

#include <QPalette>

namespace app {

// The classic light system colours that the window's design assumes: button face, window text,
// white fields and the pale yellow tooltip that the chart's marks share. The design's own
// colours (the field tints, the red label, the blue chart title) are chosen against these.
QPalette ClassicPalette();

// Gives the application and its tooltips the classic colours whatever the desktop's scheme is,
// and keeps them when the desktop later announces another palette or theme. Call it once the
// application object exists, after the platform theme has applied its own palette.
void KeepClassicColors();

}  // namespace app
