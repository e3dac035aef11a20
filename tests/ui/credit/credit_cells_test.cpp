/*
 * Checks how a colour pass becomes ink, and which drawn characters CreditCells keeps across the
 * window's paints. Draw appends a cell and first drops any cell with the very same rectangle.
 * BeginPaint removes the earlier cells its region touches, but cells drawn since the previous
 * paint survive the paint that shows them. WipeAtNextPaint makes the next paint remove those too.
 */
#include "ui/credit/credit_cells.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using credit_banner::PassColor;

// An empty PassColor leaves the window's text colour. A value v gives red of strength v, so 0 is
// black and 128 gives (128, 0, 0).
TEST(CreditInk, ShadesRunFromBlackToPureRed) {
    const QColor windowText(10, 20, 30);
    EXPECT_EQ(ui::InkOf(PassColor{}, windowText), windowText);
    EXPECT_EQ(ui::InkOf(PassColor{0}, windowText), QColor(0, 0, 0));
    EXPECT_EQ(ui::InkOf(PassColor{255}, windowText), QColor(255, 0, 0));
    EXPECT_EQ(ui::InkOf(PassColor{128}, windowText), QColor(128, 0, 0));
}

// Every cell sits at y 552 and is 7 by 14, so x alone places it. 264, 278 and 292 leave gaps
// between cells, while 268 overlaps the span 264 to 270.
ui::CreditCell CellAt(int x, char16_t character, QColor ink = Qt::black) {
    return ui::CreditCell{.Rect = QRect(x, 552, 7, 14),
                          .Character = QChar(character),
                          .Ink = ink,
                          .Background = QColor(240, 240, 240),
                          .Font = QFont()};
}

QString CharactersOf(const ui::CreditCells& cells) {
    QString text;
    for (const ui::CreditCell& cell : cells.Cells()) text += cell.Character;
    return text;
}

TEST(CreditCells, PaintOfFreshlyDrawnCellsKeepsThem) {
    ui::CreditCells cells;
    cells.Draw(CellAt(264, u'D'));
    cells.BeginPaint(QRegion(264, 552, 7, 14));
    cells.Draw(CellAt(278, u'í'));
    cells.BeginPaint(QRegion(278, 552, 7, 14));
    EXPECT_EQ(CharactersOf(cells), u"Dí");
}

TEST(CreditCells, DrawingsMergedIntoOnePaintSurviveTogether) {
    ui::CreditCells cells;
    cells.Draw(CellAt(264, u'D'));
    cells.Draw(CellAt(278, u'í'));
    cells.Draw(CellAt(292, u'l'));
    // The window may merge the pending cells into their bounding rectangle.
    cells.BeginPaint(QRegion(264, 552, 292 + 7 - 264, 14));
    EXPECT_EQ(CharactersOf(cells), u"Díl");
}

TEST(CreditCells, RepaintForOtherReasonsWipesTheCellsItTouches) {
    ui::CreditCells cells;
    cells.Draw(CellAt(264, u'D'));
    cells.Draw(CellAt(278, u'í'));
    cells.Draw(CellAt(292, u'l'));
    cells.BeginPaint(QRegion(264, 552, 300, 14));
    // Something else uncovers the middle character only.
    cells.BeginPaint(QRegion(280, 560, 2, 2));
    // The 2 by 2 region at x 280 lies only inside í's span, 278 to 284, so D and l are untouched.
    EXPECT_EQ(CharactersOf(cells), u"Dl");
    // A full repaint, as after a resize, wipes the rest.
    cells.BeginPaint(QRegion(0, 0, 800, 600));
    EXPECT_TRUE(cells.Cells().empty());
}

TEST(CreditCells, CharacterDrawnAfterTheWipeSurvivesIt) {
    ui::CreditCells cells;
    cells.Draw(CellAt(264, u'D'));
    cells.BeginPaint(QRegion(264, 552, 7, 14));
    cells.Draw(CellAt(278, u'í'));
    // D has already been painted, so the full paint wipes it, while í still awaits its own paint
    // and stays.
    cells.BeginPaint(QRegion(0, 0, 800, 600));
    EXPECT_EQ(CharactersOf(cells), u"í");
}

TEST(CreditCells, ResizeWipesEvenCellsWhosePaintIsStillToCome) {
    ui::CreditCells cells;
    cells.Draw(CellAt(264, u'D'));
    cells.WipeAtNextPaint();
    cells.BeginPaint(QRegion(0, 0, 900, 700));
    EXPECT_TRUE(cells.Cells().empty());
}

TEST(CreditCells, NextPassReplacesTheCellInItsColor) {
    ui::CreditCells cells;
    cells.Draw(CellAt(264, u'D', Qt::black));
    cells.Draw(CellAt(278, u'í', Qt::black));
    cells.Draw(CellAt(264, u'D', QColor(77, 0, 0)));
    ASSERT_EQ(cells.Cells().size(), 2u);
    // The second D replaces the first and goes to the back, so the order becomes í then D.
    EXPECT_EQ(CharactersOf(cells), u"íD");
    EXPECT_EQ(cells.Cells().back().Ink, QColor(77, 0, 0));
}

TEST(CreditCells, PartlyCoveredOldCellStaysUnderTheNewOne) {
    ui::CreditCells cells;
    cells.Draw(CellAt(264, u'D'));
    cells.Draw(CellAt(268, u'x'));
    EXPECT_EQ(CharactersOf(cells), u"Dx");
}

}  // namespace
