#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

#include "ui/window/unit1.h"

namespace app {

// Where a window of `outer` size is first shown: centred on the desktop, halves taken by
// integer division, and never before the desktop's left or top edge.
QPoint CentredTopLeft(const QRect& desktop, const QSize& outer);

// Creates the one window (Form1) and runs its creation handler; an error there is reported and
// start-up goes on with the window as far as the handler got.
std::unique_ptr<TForm1> CreateMainForm();

// Places the window on the desktop that holds all screens and shows it.
void ShowMainForm(TForm1& form);

// Where a tool built on the program's start-up (the screenshot, the start-up benchmark) joins
// in; the program itself leaves both empty.
struct StartupHooks {
    std::function<void(TForm1&)> BeforeShow;
    std::function<void(TForm1&)> AfterShow;
};

// The whole run: sets the extended precision the figures depend on, makes the application,
// creates, configures and shows the window and runs the event loop; returns its exit code.
int RunProgram(int& argc, char** argv, const StartupHooks& hooks = {});

}  // namespace app
