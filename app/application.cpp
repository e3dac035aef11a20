#include "app/application.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <exception>

#include "app/classic_colors.h"
#include "app/error_box.h"
#include "app/platform.h"
#include "app/platform_choice.h"
#include "app/toolkit_translation.h"
#include "app/window_font.h"
#include "ui/window/handler_guard.h"
#include "ui/window/unit1.h"

namespace app {
namespace {

// Tooltips come up after 500 ms of rest (each control keeps them 2500 ms).
class HintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Read by the toolkit's own PNG decoder: a reader left to guess the format would load every
// image plugin (SVG, JPEG, GIF, ...) only to ask each of them about PNG.
QPixmap PngPixmap(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon WindowIcon() {
    QIcon icon;
    icon.addPixmap(PngPixmap(QStringLiteral(":/icons/16x16/apps/cista-mzda.png")));
    icon.addPixmap(PngPixmap(QStringLiteral(":/icons/32x32/apps/cista-mzda.png")));
    return icon;
}

// The platform is chosen before the toolkit starts; gives back the argument count untouched.
int& WithPlatformChosen(int& argc) {
    PreferX11Platform();
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(WithPlatformChosen(argc), argv) {
    setStyle(new HintTimingStyle);  // the application owns its style
    // After the style, which may bring the desktop's palettes back with it.
    KeepClassicColors();
    LoadToolkitTranslation();
    EnsureTahoma();
    setWindowIcon(WindowIcon());
    ui::SetHandlerErrorSink(&HandleException);
    platform::WatchRegionalSettings();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // The window's handlers report their own errors; this catches whatever else escapes.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return true;  // the handler ran as far as it got; the event is done with
    }
}

}  // namespace app
