#include "app/classic_colors.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/startup.h"
#include "ui/panel/memo_edit.h"
#include "ui/window/window_fixture.h"

namespace {

// A dark desktop scheme, qt6ct's "darker": its colours in the order of QPalette's roles.
QPalette DarkDesktopPalette() {
    const std::vector<QRgb> roles{0xffffff, 0x424245, 0x979797, 0x5e5c5b, 0x302f2e, 0x4a4947,
                                  0xffffff, 0xffffff, 0xffffff, 0x3d3d3d, 0x222020, 0xe7e4e0,
                                  0x12608a, 0xf9f9f9, 0x0986d3, 0xa70b06, 0x5c5b5a, 0xffffff,
                                  0x3f3f36, 0xffffff, 0xffffff};
    QPalette palette;
    for (std::size_t role = 0; role < roles.size(); ++role) {
        if (role == QPalette::NoRole) continue;
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(roles[role]));
    }
    return palette;
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// A text role drawn on a background role of one control, and the contrast it needs.
struct TextOnBackground {
    const char* Control;
    QPalette::ColorRole Text;
    QPalette::ColorRole Background;
    double MinimumContrast;
};

constexpr double OrdinaryText = 4.5;
constexpr double DesignsOwnRed = 3.0;  // the red state levy on its tint, as designed

const std::vector<TextOnBackground> TextsOfTheWindow{
    {"Edit1", QPalette::Text, QPalette::Base, OrdinaryText},
    {"Edit3", QPalette::Text, QPalette::Base, OrdinaryText},
    {"Edit10", QPalette::Text, QPalette::Base, OrdinaryText},
    {"Edit13", QPalette::Text, QPalette::Base, DesignsOwnRed},
    {"Label1", QPalette::WindowText, QPalette::Window, OrdinaryText},
    {"Label14", QPalette::WindowText, QPalette::Window, DesignsOwnRed},
    {"Memo1", QPalette::Text, QPalette::Base, OrdinaryText},
    {"Button1", QPalette::ButtonText, QPalette::Button, OrdinaryText},
    {"CheckBox1", QPalette::WindowText, QPalette::Window, OrdinaryText},
    {"Chart1", QPalette::ToolTipText, QPalette::ToolTipBase, OrdinaryText},  // the marks
};

// The window is created while the desktop's palette is dark, as a dark platform theme leaves
// it when the application object has just been made.
class ClassicColorsTest : public UiTest {
protected:
    void TearDown() override {
        form_.reset();
        app::KeepClassicColors();  // what the other tests expect of the application
        UiTest::TearDown();
    }

    void CreateWindow() {
        WriteFile(QStringLiteral("uvod.txt"), "\xEF\xBB\xBFÚvod");
        form_ = app::CreateMainForm();
        app::ShowMainForm(*form_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    void ExpectClassicAndLegible() const {
        const QPalette classic = app::ClassicPalette();
        for (const TextOnBackground& pair : TextsOfTheWindow) {
            const auto* control = form_->findChild<QWidget*>(QString::fromLatin1(pair.Control));
            ASSERT_NE(control, nullptr) << pair.Control;
            const QColor text = control->palette().color(pair.Text);
            const QColor background = control->palette().color(pair.Background);
            EXPECT_GE(Contrast(text, background), pair.MinimumContrast)
                << pair.Control << ": " << text.name().toStdString() << " on "
                << background.name().toStdString();
        }
        // The system's colours where the design keeps them; its own tints and red stand.
        EXPECT_EQ(form_->palette().color(QPalette::Window), classic.color(QPalette::Window));
        EXPECT_EQ(form_->Label1->palette().color(QPalette::WindowText),
                  classic.color(QPalette::WindowText));
        EXPECT_EQ(form_->Edit3->palette().color(QPalette::Text), classic.color(QPalette::Text));
        EXPECT_EQ(form_->Edit1->palette().color(QPalette::Base), classic.color(QPalette::Base));
        EXPECT_EQ(form_->Memo1->palette().color(QPalette::Base), classic.color(QPalette::Base));
        EXPECT_EQ(form_->Button1->palette().color(QPalette::Button),
                  classic.color(QPalette::Button));
        ExpectClassicToolTip();
    }

    // The tooltip as the user sees it: the label that shows the text of Edit3.
    void ExpectClassicToolTip() const {
        const QPalette classic = app::ClassicPalette();
        QToolTip::showText(form_->Edit3->mapToGlobal(QPoint(2, 2)), form_->Edit3->toolTip(),
                           form_->Edit3);
        const QWidget* tip = nullptr;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("qtooltip_label")) tip = widget;
        }
        ASSERT_NE(tip, nullptr);
        const QColor text = tip->palette().color(QPalette::ToolTipText);
        const QColor background = tip->palette().color(QPalette::ToolTipBase);
        QToolTip::hideText();
        EXPECT_EQ(text, classic.color(QPalette::ToolTipText));
        EXPECT_EQ(background, classic.color(QPalette::ToolTipBase));
        EXPECT_GE(Contrast(text, background), 4.5);
    }

    std::unique_ptr<TForm1> form_;
};

TEST_F(ClassicColorsTest, AWindowMadeUnderADarkDesktopPaletteHasTheClassicLightColors) {
    const QPalette dark = DarkDesktopPalette();
    QApplication::setPalette(dark);
    QApplication::setPalette(dark, "QLineEdit");  // a theme can colour a class of its own
    QToolTip::setPalette(dark);
    ASSERT_EQ(QApplication::palette().color(QPalette::Window), dark.color(QPalette::Window));

    app::KeepClassicColors();
    CreateWindow();

    ExpectClassicAndLegible();
}

TEST_F(ClassicColorsTest, ADarkSchemeAnnouncedLaterIsUndone) {
    CreateWindow();
    const QPalette dark = DarkDesktopPalette();

    // A desktop that switches schemes while the program runs: its theme sets the palettes and
    // every window hears of the new theme.
    QApplication::setPalette(dark);
    QToolTip::setPalette(dark);
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(form_->windowHandle(), &themeChange);
    QCoreApplication::sendPostedEvents();  // the widgets take a new palette from posted events
    ASSERT_EQ(form_->Label1->palette().color(QPalette::Window), dark.color(QPalette::Window));

    EXPECT_TRUE(
        QTest::qWaitFor([] { return QApplication::palette() == app::ClassicPalette(); }, 1000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::palette(), app::ClassicPalette());

    ExpectClassicAndLegible();
}

TEST(ClassicPaletteTest, PinsEveryRoleSoAThemeCannotFillOneIn) {
    const QPalette classic = app::ClassicPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            EXPECT_TRUE(classic.isBrushSet(static_cast<QPalette::ColorGroup>(group),
                                           static_cast<QPalette::ColorRole>(role)))
                << "group " << group << ", role " << role;
        }
    }
    EXPECT_EQ(QApplication::palette().resolveMask(), classic.resolveMask());
}

}  // namespace
