#pragma once

#include <QApplication>

namespace app {

// The application object: the program's display platform, style, classic colours, the toolkit's
// Czech texts, fonts and icon, and the top-level error handler.
// An exception that leaves a handler ends that handler only: it is reported in the error box
// and the event loop goes on. A change of the user's regional settings needs nothing here:
// QApplication passes its LocaleChange on to every top-level window, where TForm1 reads its
// decimal separator again.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace app
