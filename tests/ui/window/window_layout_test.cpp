/*
 * Checks the main window built by WindowTest against a fixed design. Each named control in the
 * Controls table is checked for position, size, caption, boldness, an 11-pixel font, read-only
 * state and tooltip. Other tests cover the tab order, the result fields' colours, the window
 * caption and tooltip timing, which controls show a tooltip, that resizing moves nothing, and the
 * names screen readers get. Controls are looked up by object name, so a renamed widget fails its
 * lookup rather than being skipped.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "ui/chart/wage_chart.h"
#include "ui/panel/memo_edit.h"
#include "ui/window/window_fixture.h"

namespace {

// One expected control. A Width of Fitted means the size must equal the control's sizeHint. A null
// Text skips the caption check. ReadOnly is checked only on line edits, and an empty Tooltip means
// the control must have none.
struct ControlRow {
    const char* Name;
    int Left, Top, Width, Height;  // a label's size is fitted to its caption
    const char* Text;
    bool Bold;
    bool ReadOnly;
    const char* Tooltip;
};

constexpr const char* ResultHint =
    "Po stisku tlačítka \"Výpočet\" zde obdržíte údaje související se mzdou";
constexpr const char* InputHint = "Zadejte vstupní parametry";
// Only Width is tested against this marker, so a fitted row's Height is never read.
constexpr int Fitted = -1;

// The window after FormCreate: buttons and panel check boxes moved to their run-time rows.
const ControlRow Controls[] = {
    {"Label1", 8, 7, Fitted, Fitted, "Hrubá mzda", false, false, ""},
    {"Label2", 8, 53, Fitted, Fitted, "Počet dětí pro daňové úlevy", false, false, ""},
    {"Label16", 192, 56, Fitted, Fitted, "Výše ůlevy na dítě", false, false, ""},
    {"Label7", 8, 156, Fitted, Fitted, "Super hrubá mzda", false, false, ""},
    {"Label5", 8, 202, Fitted, Fitted, "Základ daně", false, false, ""},
    {"Label4", 8, 248, Fitted, Fitted, "Daň bez slev", false, false, ""},
    {"Label6", 8, 294, Fitted, Fitted, "Daň se slevami", false, false, ""},
    {"Label3", 8, 355, Fitted, Fitted, "Zaměstnanec", true, false, ""},
    {"Label8", 8, 376, Fitted, Fitted, "Sociální pojištění", false, false, ""},
    {"Label9", 8, 424, Fitted, Fitted, "Zdravotní pojištění", false, false, ""},
    {"Label10", 8, 472, Fitted, Fitted, "Čistá mzda", false, false, ""},
    {"Label11", 168, 355, Fitted, Fitted, "Zaměstnavatel", true, false, ""},
    {"Label12", 168, 376, Fitted, Fitted, "Sociální pojištění", false, false, ""},
    {"Label13", 168, 424, Fitted, Fitted, "Zdravotní pojištění", false, false, ""},
    {"Label15", 172, 469, Fitted, Fitted, "Náklady zaměstnavatele", false, false, ""},
    {"Label14", 35, 531, Fitted, Fitted, "Odvod státu", true, false, ""},
    {"Edit1", 8, 26, 121, 21, "10000", false, false, InputHint},
    {"Edit2", 8, 72, 121, 21, "1", false, false, InputHint},
    {"Edit14", 192, 72, 88, 21, "1117", false, false, ""},
    {"CheckBox3", 8, 107, 201, 17, "Manželka s příjmem < 68000 Kč/rok", false, false, ""},
    {"Edit3", 8, 175, 98, 21, "", false, true, ResultHint},
    {"Edit4", 8, 221, 98, 21, "", false, true, ResultHint},
    {"Edit5", 8, 267, 98, 21, "", false, true, ResultHint},
    {"Edit6", 8, 313, 98, 21, "", false, true, ResultHint},
    {"Edit7", 8, 393, 121, 21, "", false, true, ResultHint},
    {"Edit8", 8, 440, 121, 21, "", false, true, ResultHint},
    {"Edit9", 8, 488, 121, 21, "", true, true, ResultHint},
    {"Edit10", 168, 393, 121, 21, "", false, true, ResultHint},
    {"Edit11", 168, 440, 121, 21, "", false, true, ResultHint},
    {"Edit12", 168, 488, 121, 21, "", false, true, ResultHint},
    {"Edit13", 168, 528, 121, 21, "", true, true, ResultHint},
    {"Button1", 304, 526, 75, 25, "Výpočet", false, false, "Po stisku bude proveden výpočet"},
    {"CheckBox1", 392, 530, 169, 17, "Zobrazit fragmenty programu", false, false,
     "Po zatržení budou zobrazovány odpovídající fragmenty programu"},
    {"CheckBox2", 584, 530, 97, 17, "Celý program", false, false,
     "Po zatržení se zobrazí celé jádro programu"},
    {"Button2", 709, 526, 75, 25, "Zadání", false, false, "Po stisku se zobrazí zadání"},
    {"Memo1", 304, 8, 481, 505, nullptr, false, false, ""},
};

// Tries the three widget kinds in this order and returns the first caption found; any other widget
// gives an empty string.
QString TextOf(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return {};
}

using WindowLayoutTest = WindowTest;

TEST_F(WindowLayoutTest, EveryControlHasItsPlaceTextFontAndTooltip) {
    for (const ControlRow& row : Controls) {
        SCOPED_TRACE(row.Name);
        // findChild searches all descendants, not only direct children. The ASSERT ends the whole
        // test at the first missing name, and SCOPED_TRACE reports which row it was.
        const auto* control = form_->findChild<QWidget*>(QString::fromLatin1(row.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->pos(), QPoint(row.Left, row.Top));
        // Example: a label row compares against the label's own sizeHint, while Edit1 must be
        // exactly 121 by 21.
        const QSize size = row.Width == Fitted ? control->sizeHint() : QSize(row.Width, row.Height);
        EXPECT_EQ(control->size(), size);
        if (row.Text) {
            // The table holds UTF-8 literals, so fromUtf8 is needed for the Czech letters to
            // compare equal.
            EXPECT_EQ(TextOf(control), QString::fromUtf8(row.Text));
        }
        EXPECT_EQ(control->font().bold(), row.Bold);
        // QFont::pixelSize returns -1 when a font was sized in points, so this also requires the
        // size to be set in pixels.
        EXPECT_EQ(control->font().pixelSize(), 11);
        if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            EXPECT_EQ(edit->isReadOnly(), row.ReadOnly);
        }
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.Tooltip));
    }
}

TEST_F(WindowLayoutTest, TabVisitsTheFocusableControlsInDesignOrder) {
    // The expected order is the design's tab order, not the screen layout: Button2 follows Edit7,
    // and Edit14 comes last.
    const QStringList expected{"Edit1",     "Edit2",     "Edit3",     "Edit7",  "Button2",
                               "CheckBox1", "CheckBox2", "CheckBox3", "Edit4",  "Edit5",
                               "Edit6",     "Edit8",     "Edit9",     "Edit10", "Edit11",
                               "Memo1",     "Button1",   "Edit12",    "Edit13", "Edit14"};
    QStringList visited;
    QWidget* control = form_->Edit1;
    do {
        // Only widgets that accept Tab focus are counted, so labels and containers in the chain
        // are passed over.
        if (control->focusPolicy() & Qt::TabFocus) visited << control->objectName();
        control = control->nextInFocusChain();
    } while (control != form_->Edit1 && visited.size() <= expected.size());
    EXPECT_EQ(visited, expected);
}

TEST_F(WindowLayoutTest, ResultFieldsTakeTheirColors) {
    // A QColor built from a 0xRRGGBB value is fully opaque, so each palette base colour must be
    // opaque as well.
    const std::pair<QLineEdit*, QColor> colors[] = {
        {form_->Edit3, QColor(0xF0FFFF)},  {form_->Edit6, QColor(0xF0FFFF)},
        {form_->Edit7, QColor(0xE6FFFF)},  {form_->Edit9, QColor(0xE6FFFF)},
        {form_->Edit10, QColor(0xE6EBFF)}, {form_->Edit12, QColor(0xE6EBFF)},
        {form_->Edit13, QColor(0xD7EBEB)}};
    for (const auto& [field, color] : colors) {
        EXPECT_EQ(field->palette().color(QPalette::Base), color)
            << field->objectName().toStdString();
    }
    EXPECT_EQ(form_->Edit13->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(form_->Label14->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(WindowLayoutTest, WindowHasItsCaptionSizeAndTooltipTiming) {
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Výpočet čisté mzdy"));
    EXPECT_EQ(form_->OuterSize(), QSize(800, 600));
    // The 500 ms delay is read from the application's style rather than from one widget, so it
    // holds for every control.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_EQ(form_->Edit13->toolTipDuration(), 2500);
    // -1 is Qt's default, under which the display time depends on the tooltip's length; Edit13
    // instead has a fixed 2.5 seconds.
    EXPECT_EQ(form_->Edit14->toolTipDuration(), -1);
    // The window icon must offer at least one size.
    EXPECT_FALSE(QApplication::windowIcon().availableSizes().isEmpty());
}

TEST_F(WindowLayoutTest, RestingOnAControlShowsItsTooltipOnlyWhereSwitchedOn) {
    // What the application sends once the pointer has rested on a control.
    const auto rest = [](QWidget* control) {
        // Sends the help event the application would send after a pause, 5 pixels inside the
        // control. QWidget accepts it only when the control has a tooltip to show, so the return
        // value tells whether one appeared.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &help);
        return help.isAccepted();
    };
    EXPECT_FALSE(rest(form_->Edit14));
    EXPECT_FALSE(rest(form_->CheckBox3));
    EXPECT_FALSE(rest(form_->Label1));
    // None of the three refused rests may leave a tooltip open before Edit13 is tried.
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_TRUE(rest(form_->Edit13));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(ResultHint));
    // Hiding the tooltip keeps it from carrying over into later tests.
    QToolTip::hideText();
}

TEST_F(WindowLayoutTest, ResizingMovesNoControl) {
    // Memo1 is compared with its own geometry from before the resize, and Edit13 with fixed
    // numbers, so neither may grow or move with the window.
    const QRect before = form_->Memo1->geometry();
    form_->resize(1200, 900);
    EXPECT_EQ(form_->Memo1->geometry(), before);
    EXPECT_EQ(form_->Edit13->geometry(), QRect(168, 528, 121, 21));
}

TEST_F(WindowLayoutTest, FieldsAndButtonsCarryTheirCaptionsForScreenReaders) {
    struct AccessibleName {
        QWidget* Control;
        const char* Name;
    };
    // Each field is named after its label's caption. Fields under the Zaměstnanec and
    // Zaměstnavatel headings add the heading after an en dash, which keeps matching captions such
    // as the two insurance rows apart.
    const AccessibleName names[] = {
        {form_->Edit1, "Hrubá mzda"},
        {form_->Edit2, "Počet dětí pro daňové úlevy"},
        {form_->Edit14, "Výše ůlevy na dítě"},
        {form_->Edit3, "Super hrubá mzda"},
        {form_->Edit6, "Daň se slevami"},
        {form_->Edit7, "Sociální pojištění – Zaměstnanec"},
        {form_->Edit9, "Čistá mzda – Zaměstnanec"},
        {form_->Edit11, "Zdravotní pojištění – Zaměstnavatel"},
        {form_->Edit12, "Náklady zaměstnavatele – Zaměstnavatel"},
        {form_->Edit13, "Odvod státu"},
        {form_->Button1, "Výpočet"},
        {form_->CheckBox3, "Manželka s příjmem < 68000 Kč/rok"},
        {form_->Memo1, "Vysvětlení"},
        {form_->Chart1, "Graf rozdělení mzdy"},
    };
    for (const auto& [control, name] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // Null means Qt could not build an accessibility interface for the control; the ASSERT
        // stops the test there.
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
    }
}

}  // namespace
