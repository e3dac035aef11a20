#include "app/classic_colors.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QToolTip>

namespace app {
namespace {

// The classic desktop's system colours.
const QColor ButtonFace(0xF0, 0xF0, 0xF0);
const QColor ButtonHighlight(0xFF, 0xFF, 0xFF);
const QColor ThreeDLight(0xE3, 0xE3, 0xE3);
const QColor ButtonShadow(0xA0, 0xA0, 0xA0);
const QColor ThreeDDarkShadow(0x69, 0x69, 0x69);
const QColor WindowFace(0xFF, 0xFF, 0xFF);
const QColor WindowText(0x00, 0x00, 0x00);
const QColor GrayText(0x6D, 0x6D, 0x6D);
const QColor Highlight(0x00, 0x78, 0xD7);
const QColor HighlightText(0xFF, 0xFF, 0xFF);
const QColor HotLight(0x00, 0x66, 0xCC);
const QColor InfoBackground(0xFF, 0xFF, 0xE1);
const QColor InfoText(0x00, 0x00, 0x00);

const QString KeeperName = QStringLiteral("cista-classic-colors");

// Re-applies the classic colours whenever the desktop announces a new palette or theme. The
// check runs once the announcement has been handled, so that nothing is set from inside
// Qt's own palette change.
class ClassicColorsKeeper : public QObject {
public:
    explicit ClassicColorsKeeper(QObject* parent) : QObject(parent) {
        recheck_.setSingleShot(true);
        recheck_.setInterval(0);
        connect(&recheck_, &QTimer::timeout, this, &ApplyClassicColors);
    }

    static void ApplyClassicColors() {
        const QPalette classic = ClassicPalette();
        if (!IsSameAs(QApplication::palette(), classic)) QApplication::setPalette(classic);
        if (!IsSameAs(QToolTip::palette(), classic)) QToolTip::setPalette(classic);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange) {
            recheck_.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Equal colours and every role pinned, so a theme cannot fill any role in.
    static bool IsSameAs(const QPalette& palette, const QPalette& classic) {
        return palette == classic && palette.resolveMask() == classic.resolveMask();
    }

    QTimer recheck_;
};

}  // namespace

QPalette ClassicPalette() {
    QPalette palette(WindowText, ButtonFace, ButtonHighlight, ButtonShadow, ButtonShadow,
                     WindowText, ButtonHighlight, WindowFace, ButtonFace);
    palette.setColor(QPalette::Midlight, ThreeDLight);
    palette.setColor(QPalette::Shadow, ThreeDDarkShadow);
    palette.setColor(QPalette::ButtonText, WindowText);
    palette.setColor(QPalette::AlternateBase, ButtonFace);
    palette.setColor(QPalette::Highlight, Highlight);
    palette.setColor(QPalette::HighlightedText, HighlightText);
    palette.setColor(QPalette::Link, HotLight);
    palette.setColor(QPalette::LinkVisited, HotLight.darker(130));
    palette.setColor(QPalette::ToolTipBase, InfoBackground);
    palette.setColor(QPalette::ToolTipText, InfoText);
    palette.setColor(QPalette::PlaceholderText, GrayText);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Disabled, role, GrayText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, ButtonFace);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, ButtonShadow);

    // Pin every role of every group: a role left open would be filled from the desktop's
    // palette whenever its theme changes.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            if (colorRole == QPalette::NoRole) continue;
            palette.setBrush(colorGroup, colorRole, palette.brush(colorGroup, colorRole));
        }
    }
    return palette;
}

void KeepClassicColors() {
    ClassicColorsKeeper::ApplyClassicColors();
    if (qApp->findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly)) return;
    auto* keeper = new ClassicColorsKeeper(qApp);
    keeper->setObjectName(KeeperName);
    qApp->installEventFilter(keeper);
}

}  // namespace app
