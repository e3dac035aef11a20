#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cwchar>

#include "app/platform.h"

namespace app::platform {
namespace {

// Windows announces a change of the regional settings to every top-level window with
// WM_SETTINGCHANGE and "intl"; the toolkit passes it on to nobody, so this does.
class RegionalSettingsWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "windows_generic_MSG") return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0) {
            // One notice reaches each top-level window; the application reads the settings
            // once per posted event, which is cheap.
            QCoreApplication::postEvent(QCoreApplication::instance(),
                                        new QEvent(QEvent::LocaleChange));
        }
        return false;  // the toolkit handles the message as well
    }
};

// QApplication passes QEvent::LocaleChange on to the top-level windows on every system but
// Windows, where it leaves that to a handler of WM_SETTINGCHANGE it does not have: this passes it
// on instead, to each top-level window once, as the toolkit does elsewhere.
class LocaleChangeToWindows : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application sees every object's events: only the application's own.
        if (event->type() != QEvent::LocaleChange || watched != QCoreApplication::instance()) {
            return false;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowType() == Qt::Desktop || window->testAttribute(Qt::WA_SetLocale)) {
                continue;
            }
            QEvent changed(QEvent::LocaleChange);
            QCoreApplication::sendEvent(window, &changed);
        }
        return false;
    }
};

}  // namespace

bool ChoosesX11UnderWayland() { return false; }

QString FallbackTahomaFile() { return {}; }

void WatchRegionalSettings() {
    static RegionalSettingsWatch watch;
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    static LocaleChangeToWindows toWindows;
    QCoreApplication::instance()->installEventFilter(&toWindows);
}

}  // namespace app::platform
