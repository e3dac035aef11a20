// Renders the window after one calculation with the default inputs to the PNG file named on
// the command line; run from the folder that holds the panel's texts.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/startup.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    app::StartupHooks hooks;
    hooks.AfterShow = [&output](TForm1& form) {
        form.Button1->click();
        // Long enough for the credit line to be typed once.
        QTimer::singleShot(2150, &form, [&output, &form] {
            // What the screen shows: rendering the window afresh would wipe the credit line.
            const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(form.winId());
            QCoreApplication::exit(shown.save(output) ? 0 : 1);
        });
    };
    return app::RunProgram(argc, argv, hooks);
}
