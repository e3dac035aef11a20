/*
 * Checks the main window's start-up: where CentredTopLeft places a window on a desktop rectangle,
 * and what CreateMainForm and ShowMainForm leave when the introduction file is missing. The
 * placement table shows halves rounded down, a desktop origin away from zero carried through, and
 * the desktop's own top-left when the window is larger than it. The start-up test reads the
 * reported errors with TakeErrors, then the window's title, size, control positions, tooltips and
 * read-only field.
 */
#include "app/startup.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "ui/panel/memo_edit.h"
#include "ui/window/window_fixture.h"

namespace {

struct Placement {
    const char* Name;
    QRect Desktop;
    QSize Window;
    QPoint TopLeft;
};

class CentredTopLeft : public testing::TestWithParam<Placement> {};

// Each half is taken separately: for OddWindow, 1920/2 − 801/2 = 960 − 400 = 560, where halving
// the difference 1119 would give 559.
TEST_P(CentredTopLeft, WholeHalvesOnDesktop) {
    EXPECT_EQ(app::CentredTopLeft(GetParam().Desktop, GetParam().Window), GetParam().TopLeft);
}

// LeftOfOrigin gives −1920 + 1920 − 400 = −400; TooSmallAway gives 100 + 320 − 400 = 20, held at
// the desktop's left edge 100.
INSTANTIATE_TEST_SUITE_P(
    Desktops, CentredTopLeft,
    testing::Values(Placement{"FullHd", {0, 0, 1920, 1080}, {800, 600}, {560, 240}},
                    Placement{"OddDesktop", {0, 0, 1001, 801}, {800, 600}, {100, 100}},
                    Placement{"OddWindow", {0, 0, 1920, 1080}, {801, 601}, {560, 240}},
                    Placement{"LeftOfOrigin", {-1920, 0, 3840, 1080}, {800, 600}, {-400, 240}},
                    Placement{"TooSmall", {0, 0, 640, 480}, {800, 600}, {0, 0}},
                    Placement{"TooSmallAway", {100, 50, 640, 480}, {800, 600}, {100, 50}}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.Name); });

using StartupTest = UiTest;

TEST_F(StartupTest, MissingIntroReportedBeforePartlyConfiguredWindow) {
    const auto form = app::CreateMainForm();
    app::ShowMainForm(*form);

    // Exactly one error: the missing introduction, and nothing else reported during start-up.
    const std::vector<ReportedError> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    const QString path =
        QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("uvod.txt")));
    EXPECT_TRUE(errors[0].Text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)))
        << errors[0].Text.toStdString();
    EXPECT_TRUE(errors[0].Text.endsWith(u'.'));
    // False shows the error was reported while the window was still hidden.
    EXPECT_FALSE(errors[0].WindowVisible);

    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Výpočet čisté mzdy"));
    EXPECT_EQ(form->OuterSize(), QSize(800, 600));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Memo1"));
    // Exact rows of the bottom controls, so a layout change moves at least one of them.
    EXPECT_EQ(form->Button1->y(), 519);
    EXPECT_EQ(form->Button2->y(), 520);
    EXPECT_EQ(form->CheckBox1->y(), 524);
    EXPECT_EQ(form->CheckBox2->y(), 524);
    // findChildren reaches every nested widget, so no control at all may carry a tooltip.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(form->Edit3->isReadOnly());
    EXPECT_EQ(form->Edit3->palette().color(QPalette::Base), form->palette().color(QPalette::Base));
}

}  // namespace
