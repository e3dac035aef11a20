/*
 * Tests the credit line in the running main form. Timer1 fires every 100 ms, and each call of
 * Timer1Timer moves the shared CreditIndex on and draws one character cell into the form's
 * CreditLine. Tests mostly call Timer1Timer directly through Tick, and then find cells by the
 * screen position the index maps to. They check the first pass's colour and font, the shades in
 * later passes, and how resizing, hiding, minimising and restoring wipe the line or keep it
 * moving. They also check that ticks go on while a modal error box is open.
 */
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <array>

#include "app/error_box.h"
#include "ui/credit/credit_line.h"
#include "ui/window/window_fixture.h"
#include "view/credit_banner/credit_banner.h"

namespace {

using credit_banner::CreditLength;
using credit_banner::CreditWordingText;

class CreditBannerWindowTest : public WindowTest {
protected:
    // Finds the form's only CreditLine, and stops the test if there is none.
    void SetUp() override {
        WindowTest::SetUp();
        line_ = form_->findChild<ui::CreditLine*>();
        ASSERT_NE(line_, nullptr);
        // Each test types the line from its start, as the program does.
        CreditIndex = 0;
    }

    // For a test that counts its ticks while events are processed: the running timer would add
    // its own whenever a tenth of a second has passed, as it may on a slow (sanitized) build.
    void StopRealTicks() const { form_->Timer1->stop(); }

    // Calls the handler directly, as a timeout would, so tests need not wait for real time.
    void Tick(int times) const {
        for (int i = 0; i < times; ++i) form_->Timer1Timer(form_->Timer1);
    }

    // Uses the outer window size. For index 1 this gives W/2 - 136, the same x as nextStep's first
    // step, and y is the height minus 48.
    QPoint PlaceOf(int index) const {
        const QSize outer = form_->OuterSize();
        return {outer.width() / 2 - 150 + 14 * index, outer.height() - 48};
    }

    // The cell last drawn at the line's position `index` for the window's present size.
    const ui::CreditCell* CellAt(int index) const {
        // Keeps the last match, so a later drawing at the same place wins; returns null when
        // nothing is drawn there.
        const ui::CreditCell* found = nullptr;
        for (const ui::CreditCell& cell : line_->Cells().Cells()) {
            if (cell.Rect.topLeft() == PlaceOf(index)) found = &cell;
        }
        return found;
    }

    ui::CreditLine* line_ = nullptr;
};

TEST_F(CreditBannerWindowTest, TimerRunsEveryTenthOfASecondFromTheStart) {
    EXPECT_TRUE(form_->Timer1->isActive());
    // The interval is in milliseconds, 100.
    EXPECT_EQ(form_->Timer1->interval(), 100);
}

// One full pass of 20 ticks, all in the window's text colour on its background, in Courier New at
// the form's pixel size and weight.
TEST_F(CreditBannerWindowTest, FirstPassIsInTheWindowTextColorAndCourierNew) {
    Tick(CreditLength);

    EXPECT_EQ(CreditIndex, CreditLength);
    for (int index = 1; index <= CreditLength; ++index) {
        SCOPED_TRACE(index);
        const ui::CreditCell* cell = CellAt(index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Character, QChar(CreditWordingText[index - 1]));
        EXPECT_EQ(cell->Ink, form_->palette().color(QPalette::WindowText));
        EXPECT_EQ(cell->Background, form_->palette().color(QPalette::Window));
        EXPECT_EQ(cell->Font.families(), QStringList{QStringLiteral("Courier New")});
        EXPECT_EQ(cell->Font.pixelSize(), form_->font().pixelSize());
        EXPECT_EQ(cell->Font.weight(), form_->font().weight());
    }
}

TEST_F(CreditBannerWindowTest, FirstPassIsDrawnInAMonospacedFace) {
    Tick(CreditLength);
    const ui::CreditCell* first = CellAt(1);
    ASSERT_NE(first, nullptr);
#ifdef Q_OS_WIN
    // Every Windows has Courier New; Wine has none, and a face standing in for it there need not
    // be monospaced.
    if (QFontInfo(first->Font).family() != QStringLiteral("Courier New")) {
        GTEST_SKIP() << "no Courier New here (Wine): the face standing in for it is "
                     << QFontInfo(first->Font).family().toStdString();
    }
#endif
    // Checks the face actually resolved, not just the one requested.
    for (int index = 1; index <= CreditLength; ++index) {
        SCOPED_TRACE(index);
        const ui::CreditCell* cell = CellAt(index);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(QFontInfo(cell->Font).fixedPitch())
            << QFontInfo(cell->Font).family().toStdString();
    }
}

TEST_F(CreditBannerWindowTest, FortyFiveTicksLeaveTheThirdPassAtItsFifthCharacter) {
    // Only two shades may be drawn, 40 at tick 21 and 200 at tick 41; a third request would throw
    // from at().
    line_->SetRandomByteSource(
        [shades = std::array{40, 200}, next = size_t{0}]() mutable { return shades.at(next++); });

    // 45 = 20 + 20 + 5, so positions 1 to 5 are redrawn in the third pass's (200, 0, 0), while 6
    // to 20 keep the second pass's (40, 0, 0).
    Tick(45);

    EXPECT_EQ(CreditIndex, 5);
    for (int index = 1; index <= CreditLength; ++index) {
        SCOPED_TRACE(index);
        const ui::CreditCell* cell = CellAt(index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Character, QChar(CreditWordingText[index - 1]));
        EXPECT_EQ(cell->Ink, index <= 5 ? QColor(200, 0, 0) : QColor(40, 0, 0));
    }
    // Each position keeps only its latest character.
    EXPECT_EQ(line_->Cells().Cells().size(), static_cast<size_t>(CreditLength));
}

// The line's y depends on the window height, so a resize moves it; cells at the old row must be
// gone.
TEST_F(CreditBannerWindowTest, ResizeWipesTheLineWhichThenBuildsUpAtItsNewPlace) {
    Tick(CreditLength);
    const int oldTop = PlaceOf(1).y();

    form_->resize(form_->width() + 100, form_->height() + 80);
    QApplication::processEvents();

    for (const ui::CreditCell& cell : line_->Cells().Cells()) {
        EXPECT_NE(cell.Rect.top(), oldTop) << "a character outlived the repaint";
    }
    // For example, a CreditIndex of 20 wraps to 1.
    const int next = CreditIndex % CreditLength + 1;
    Tick(1);
    const ui::CreditCell* cell = CellAt(next);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Character, QChar(CreditWordingText[next - 1]));
}

TEST_F(CreditBannerWindowTest, UnseenTicksKeepNoCharacterButMoveTheLineOn) {
    // Stops the timer, so only the three Tick calls below move the index.
    StopRealTicks();
    const std::array<std::pair<const char*, void (*)(QWidget*)>, 2> waysOutOfSight{{
        {"hidden", [](QWidget* window) { window->hide(); }},
        {"minimised", [](QWidget* window) { window->setWindowState(Qt::WindowMinimized); }},
    }};
    line_->SetRandomByteSource([] { return 77; });
    const QColor unseenShade(77, 0, 0);
    for (const auto& [way, putOutOfSight] : waysOutOfSight) {
        SCOPED_TRACE(way);
        // Shows the window normally first, so each way of hiding starts from a visible window.
        form_->showNormal();
        // Set at the end of a pass, so the first unseen tick wraps and draws the new shade 77.
        CreditIndex = CreditLength;
        putOutOfSight(form_.get());

        Tick(3);

        EXPECT_EQ(CreditIndex, 3);
        // The shade is drawn and kept even though nothing is painted.
        EXPECT_EQ(line_->CurrentPassColor(), credit_banner::PassColor{77});
        // No cell may carry the unseen pass's ink.
        for (const ui::CreditCell& cell : line_->Cells().Cells()) EXPECT_NE(cell.Ink, unseenShade);
    }
}

TEST_F(CreditBannerWindowTest, RestoreWipesTheLineWhichComesBackOneCharacterATick) {
    StopRealTicks();
    Tick(CreditLength);
    ASSERT_EQ(line_->Cells().Cells().size(), static_cast<size_t>(CreditLength));

    form_->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    // A full pass left the index at 20, so three more ticks wrap it to 3.
    Tick(3);  // unseen, but the line moves on
    EXPECT_EQ(CreditIndex, 3);
    form_->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();

    EXPECT_TRUE(line_->Cells().Cells().empty()) << "the drawings outlived the restore";
    // After the restore, each tick adds exactly one cell, at indexes 4, 5 and 6.
    for (int ticks = 1; ticks <= 3; ++ticks) {
        Tick(1);
        QApplication::processEvents();
        SCOPED_TRACE(ticks);
        ASSERT_EQ(line_->Cells().Cells().size(), static_cast<size_t>(ticks));
        const int index = 3 + ticks;
        const ui::CreditCell* cell = CellAt(index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Character, QChar(CreditWordingText[index - 1]));
    }
}

TEST_F(CreditBannerWindowTest, TicksGoOnWhileAnErrorBoxIsOpen) {
    AllowModalDialogs();
    // Installs an empty reporter so the real message box opens; the previous reporter is returned
    // and put back below.
    const app::ErrorReporter recorder = app::SetErrorReporter({});  // the real box
    constexpr int TicksWanted = 3;
    QString boxText;
    int ticksSeen = 0;
    int indexAtOpen = -1;
    int indexAtLastTick = -1;
    QObject guard;

    // Runs inside the box's own event loop; the timer's real ticks close the box.
    QTimer::singleShot(0, &guard, [&] {
        // Runs inside the box's own event loop, so the active modal widget is the box.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxText = box->text();
        indexAtOpen = CreditIndex;
        // The box is the connection's context, so the slot disconnects once the box is destroyed.
        QObject::connect(form_->Timer1, &QTimer::timeout, box, [&, box] {
            if (++ticksSeen < TicksWanted) return;
            indexAtLastTick = CreditIndex;
            box->accept();
        });
    });
    // Should the ticks stop, the box must not stay open for ever.
    QTimer::singleShot(10000, &guard, [] {
        // Closes any modal box left open after 10 s, so the test cannot hang.
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });

    // Returns only once the box has closed, because the box is modal.
    app::ReportError(QStringLiteral("Chyba"));
    app::SetErrorReporter(recorder);

    EXPECT_EQ(boxText, QStringLiteral("Chyba."));
    ASSERT_EQ(ticksSeen, TicksWanted);
    // The index must advance by one per real tick, modulo the line length: opening at 18 and
    // ending at 1 gives (1 - 18 + 20) % 20 = 3.
    EXPECT_EQ((indexAtLastTick - indexAtOpen + CreditLength) % CreditLength, TicksWanted);
}

}  // namespace
