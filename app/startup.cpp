/*
 * Runs the program from start-up to the event loop, in a fixed order: precision first, then the
 * application object, then the window. The window is created, passed to the BeforeShow hook,
 * centred, shown and passed to the AfterShow hook. The form is declared after the application, so
 * it lives through exec and is destroyed before the application.
 */
#include "app/startup.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "app/application.h"
#include "app/error_box.h"
#include "wage/wage_calculator.h"

namespace app {

QPoint CentredTopLeft(const QRect& desktop, const QSize& outer) {
    // For a desktop at 0,0 of 1920x1080 and an outer size of 801x601: left = 960 - 400 = 560 and
    // top = 540 - 300 = 240.
    const int left = desktop.left() + desktop.width() / 2 - outer.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - outer.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

std::unique_ptr<TForm1> CreateMainForm() {
    auto form = std::make_unique<TForm1>();
    try {
        form->FormCreate(form.get());
    } catch (...) {
        HandleException(std::current_exception());
    }
    return form;
}

void ShowMainForm(TForm1& form) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        form.move(CentredTopLeft(screen->virtualGeometry(), form.OuterSize()));
    }
    form.show();
}

int RunProgram(int& argc, char** argv, const StartupHooks& hooks) {
    // Every figure depends on the x87 unit's precision and rounding; a process can inherit others.
    wage::SetExtendedPrecision();
    Application application(argc, argv);
    const std::unique_ptr<TForm1> form = CreateMainForm();
    if (hooks.BeforeShow) hooks.BeforeShow(*form);
    ShowMainForm(*form);
    if (hooks.AfterShow) hooks.AfterShow(*form);
    return application.exec();
}

}  // namespace app
