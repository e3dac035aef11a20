// A screen-reader user hears an explanation that they open without the mouse: the panel takes the
// focus before its text changes, Esc goes back and Tab goes on from the field. A mouse click
// leaves the focus where Qt puts it. And every field is named by its label with its own name.
#include "ui/window/explanation_reading.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <iterator>

#include "ui/chart/wage_chart.h"
#include "ui/panel/memo_edit.h"
#include "ui/window/window_fixture.h"

namespace {

class ExplanationReadingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteFile(QStringLiteral("ZD.txt"), "\xEF\xBB\xBFZáklad daně\r\n\r\nVysvětlení");
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        form_->Edit4->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), form_->Edit4);
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }
    void WaitForPanelFocus() const { QTRY_COMPARE(Focused(), static_cast<QWidget*>(form_->Memo1)); }
};

// The focus moves before the text changes: a screen reader that hears of the change first
// would not announce the move.
TEST_F(ExplanationReadingTest, EnterTakesTheFocusToTheFirstLineBeforeTheTextChanges) {
    form_->Memo1->moveCursor(QTextCursor::End);
    QWidget* focusAtChange = nullptr;
    QObject::connect(form_->Memo1, &QPlainTextEdit::textChanged, form_->Memo1,
                     [&focusAtChange] { focusAtChange = QApplication::focusWidget(); });
    QTest::keyClick(form_->Edit4, Qt::Key_Return);
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Základ daně\n\nVysvětlení"));
    EXPECT_EQ(focusAtChange, form_->Memo1);
    EXPECT_EQ(Focused(), form_->Memo1);
    EXPECT_EQ(form_->Memo1->textCursor().position(), 0);
    // The same text again is not loaded anew; the caret still goes to its start.
    form_->Memo1->moveCursor(QTextCursor::End);
    form_->Edit4->setFocus();
    QTest::keyClick(form_->Edit4, Qt::Key_Return);
    EXPECT_EQ(Focused(), form_->Memo1);
    EXPECT_EQ(form_->Memo1->textCursor().position(), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->Memo1)->text(QAccessible::Description),
              QString::fromUtf8(ui::PanelKeyHint));
}

TEST_F(ExplanationReadingTest, EscGoesBackAndTabGoesOnFromTheField) {
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QWidget* Lands;
    };
    const Case cases[] = {{Qt::Key_Escape, Qt::NoModifier, form_->Edit4},
                          {Qt::Key_Tab, Qt::NoModifier, form_->Edit5},
                          {Qt::Key_Backtab, Qt::ShiftModifier, form_->CheckBox3}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        form_->Edit4->setFocus();
        QTest::keyClick(form_->Edit4, Qt::Key_Space);
        WaitForPanelFocus();
        QTest::keyClick(form_->Memo1, cases[i].Key, cases[i].Modifiers);
        EXPECT_EQ(Focused(), cases[i].Lands);
    }
}

// From the field just before the panel in the order, Tab reaches the panel itself: it stays,
// and the next Tab goes on as from the panel.
TEST_F(ExplanationReadingTest, TabFromTheFieldBeforeThePanelStaysThere) {
    WriteFile(QStringLiteral("ZPZ.txt"), "\xEF\xBB\xBFZdravotní pojištění");
    form_->Edit11->setFocus();
    QTest::keyClick(form_->Edit11, Qt::Key_Return);
    WaitForPanelFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_Tab);
    EXPECT_EQ(Focused(), form_->Memo1);
    QTest::keyClick(form_->Memo1, Qt::Key_Tab);
    EXPECT_EQ(Focused(), form_->Button1);
}

TEST_F(ExplanationReadingTest, PressTakesTheFocusThereToo) {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form_->Edit4);
    field->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    WaitForPanelFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_Escape);
    EXPECT_EQ(Focused(), form_->Edit4);
}

TEST_F(ExplanationReadingTest, AMouseClickLeavesTheFocusOnTheField) {
    form_->Memo1->setFocus();
    QTest::mouseClick(form_->Edit4, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Základ daně\n\nVysvětlení"));
    // A focus move the click posted would land now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), form_->Edit4);
}

TEST_F(ExplanationReadingTest, AFailedExplanationLeavesTheFocusOnTheField) {
    form_->Edit5->setFocus();
    QTest::keyClick(form_->Edit5, Qt::Key_Return);  // DBS.txt is missing
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Focused(), form_->Edit5);
}

// Held down, the key that opened the explanation types nothing into it.
TEST_F(ExplanationReadingTest, TheHeldKeyTypesNothing) {
    QTest::keyClick(form_->Edit4, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(form_->Memo1, &repeat);
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Základ daně\n\nVysvětlení"));
}

TEST_F(ExplanationReadingTest, ReachedByTabThePanelKeepsItsPlaceInTheOrder) {
    form_->Edit11->setFocus();
    QTest::keyClick(form_->Edit11, Qt::Key_Tab);
    EXPECT_EQ(Focused(), form_->Memo1);
    QTest::keyClick(form_->Memo1, Qt::Key_Tab);
    EXPECT_EQ(Focused(), form_->Button1);
}

TEST_F(ExplanationReadingTest, AfterTheChartsPressEscGoesBackToTheFocusedControl) {
    form_->Edit4->setFocus();
    WriteFile(QStringLiteral("GR.txt"), "\xEF\xBB\xBFGraf");
    QAccessible::queryAccessibleInterface(form_->Chart1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    WaitForPanelFocus();
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Graf"));
    QTest::keyClick(form_->Memo1, Qt::Key_Escape);
    EXPECT_EQ(Focused(), form_->Edit4);
}

// A screen reader hears only focus moves: pressed from inside the panel, the focus steps out to
// the pressed control and, once the new text is in place, back. Esc still goes back to where the
// user first came from.
TEST_F(ExplanationReadingTest, PressedFromInsideThePanelTheFocusStepsOutAndBack) {
    WriteFile(QStringLiteral("GR.txt"), "\xEF\xBB\xBFGraf");
    QTest::keyClick(form_->Edit4, Qt::Key_Return);
    WaitForPanelFocus();
    struct Case {
        QWidget* Pressed;
        QString Shown;
    };
    const Case cases[] = {{form_->Chart1, QStringLiteral("Graf")},
                          {form_->Edit4, QStringLiteral("Základ daně\n\nVysvětlení")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown.toStdString());
        QList<QWidget*> moves;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged,
                             [&moves](QWidget* /*old*/, QWidget* now) { moves.append(now); });
        QAccessible::queryAccessibleInterface(c.Pressed)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The press runs from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&moves] { return !moves.empty(); }));
        EXPECT_EQ(form_->Memo1->toPlainText(), c.Shown);
        EXPECT_TRUE(QTest::qWaitFor([&moves] { return moves.size() >= 2; }));
        QObject::disconnect(watch);
        EXPECT_EQ(moves, (QList<QWidget*>{c.Pressed, form_->Memo1}));
        EXPECT_EQ(form_->Memo1->textCursor().position(), 0);
    }
    QTest::keyClick(form_->Memo1, Qt::Key_Escape);
    EXPECT_EQ(Focused(), form_->Edit4);
}

// Pressed from inside the panel, a chart whose explanation cannot be shown gives the focus back
// to the panel, where the press came from.
TEST_F(ExplanationReadingTest, AFailedPressFromInsideThePanelGoesBackToThePanel) {
    QTest::keyClick(form_->Edit4, Qt::Key_Return);
    WaitForPanelFocus();
    QAccessible::queryAccessibleInterface(form_->Chart1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());  // GR.txt is missing
    EXPECT_TRUE(QTest::qWaitFor([this] { return !TakeErrors().empty(); }));
    EXPECT_EQ(Focused(), form_->Memo1);
    QTest::keyClick(form_->Memo1, Qt::Key_Escape);
    EXPECT_EQ(Focused(), form_->Edit4);
}

using FieldNames = WindowTest;

// Screen readers name a field by its label: each label tells its field's accessible name, so the
// two columns' fields sound different, while the caption on the screen stays the design's.
TEST_F(FieldNames, EachLabelTellsItsFieldsOwnName) {
    QSet<QString> names;
    for (QLabel* label : form_->findChildren<QLabel*>()) {
        auto* field = qobject_cast<QLineEdit*>(label->buddy());
        if (field == nullptr) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                  field->accessibleName());
        EXPECT_TRUE(field->accessibleName().startsWith(label->text()));
        names += field->accessibleName();
    }
    EXPECT_EQ(names.size(), 14);
    EXPECT_EQ(form_->Label8->text(), QStringLiteral("Sociální pojištění"));
    EXPECT_EQ(form_->Label12->text(), QStringLiteral("Sociální pojištění"));
}

}  // namespace
