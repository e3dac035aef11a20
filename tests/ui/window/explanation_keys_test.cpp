// Every explanation without a mouse: Enter or Space on a focused result field, and the accessible
// "Press" action of each result field and of the chart, run the control's click handler.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "ui/panel/memo_edit.h"
#include "ui/window/window_fixture.h"

namespace {

struct FigureControl {
    const char* Control;
    const char* Stem;  // of the explanation file the control's click shows
};

void PrintTo(const FigureControl& row, std::ostream* out) { *out << row.Control; }

const std::vector<FigureControl> ResultFields{
    {"Edit3", "SHM"},  {"Edit4", "ZD"},  {"Edit5", "DBS"}, {"Edit6", "DSS"},
    {"Edit7", "SP"},   {"Edit8", "ZP"},  {"Edit9", "CM"},  {"Edit10", "SPZ"},
    {"Edit11", "ZPZ"}, {"Edit12", "NZ"}, {"Edit13", "OS"}};

const FigureControl Chart{"Chart1", "GR"};

struct ClickKey {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
};

// Enter on the main keys and on the keypad, and Space.
constexpr ClickKey ClickKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
                                  {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                                  {"Space", Qt::Key_Space, Qt::NoModifier, " "}};

void PressKey(QWidget* control, const ClickKey& key) {
    QKeyEvent press(QEvent::KeyPress, key.Key, key.Modifiers, QString::fromLatin1(key.Text));
    QApplication::sendEvent(control, &press);
}

QByteArray Marked(const QString& text) { return "\xEF\xBB\xBF" + text.toUtf8(); }

class ExplanationWithoutMouse : public WindowTest,
                                public testing::WithParamInterface<FigureControl> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteFile(Stem() + ".txt", Marked(Explanation()));
        WriteFile(Stem() + "_P.txt", Marked(Fragment()));
        control_ = form_->findChild<QWidget*>(QString::fromLatin1(GetParam().Control));
        ASSERT_NE(control_, nullptr);
    }

    QString Stem() const { return QString::fromLatin1(GetParam().Stem); }
    QString Explanation() const { return QStringLiteral("Vysvětlení %1").arg(Stem()); }
    QString Fragment() const { return QStringLiteral("Fragment %1").arg(Stem()); }
    QString Panel() const { return form_->Memo1->toPlainText(); }
    void ShowIntroduction() const { form_->Memo1->setPlainText(QStringLiteral("Úvod")); }

    // Runs the accessible action and then the events it queued.
    void Press() const {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control_);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }

    QWidget* control_ = nullptr;
};

using ResultFieldKeys = ExplanationWithoutMouse;

TEST_P(ResultFieldKeys, EnterAndSpaceShowTheExplanationOrFragment) {
    control_->setFocus();
    for (const ClickKey& key : ClickKeys) {
        SCOPED_TRACE(key.Name);
        form_->CheckBox1->setChecked(false);
        ShowIntroduction();
        PressKey(control_, key);
        EXPECT_EQ(Panel(), Explanation());

        form_->CheckBox1->setChecked(true);
        ShowIntroduction();
        PressKey(control_, key);
        EXPECT_EQ(Panel(), Fragment());
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ResultFieldKeys, testing::ValuesIn(ResultFields),
                         [](const testing::TestParamInfo<FigureControl>& info) {
                             return std::string(info.param.Control);
                         });

using AccessiblePress = ExplanationWithoutMouse;

TEST_P(AccessiblePress, ShowsTheExplanationOrFragment) {
    Press();
    EXPECT_EQ(Panel(), Explanation());
    form_->CheckBox1->setChecked(true);
    ShowIntroduction();
    Press();
    EXPECT_EQ(Panel(), Fragment());
}

std::vector<FigureControl> FieldsAndChart() {
    std::vector<FigureControl> controls = ResultFields;
    controls.push_back(Chart);
    return controls;
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessiblePress, testing::ValuesIn(FieldsAndChart()),
                         [](const testing::TestParamInfo<FigureControl>& info) {
                             return std::string(info.param.Control);
                         });

using ResultFieldReading = WindowTest;

// With the action added a screen reader reads a result field as before.
TEST_F(ResultFieldReading, KeepsRoleNameValueTextAndDescription) {
    form_->Button1Click(form_->Button1);
    for (const FigureControl& row : ResultFields) {
        SCOPED_TRACE(row.Control);
        auto* field = form_->findChild<QLineEdit*>(QString::fromLatin1(row.Control));
        ASSERT_NE(field, nullptr);
        ASSERT_FALSE(field->text().isEmpty());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        EXPECT_EQ(accessible->text(QAccessible::Name), field->accessibleName());
        EXPECT_EQ(accessible->text(QAccessible::Value), field->text());
        EXPECT_EQ(accessible->text(QAccessible::Description),
                  QStringLiteral("Po stisku tlačítka \"Výpočet\" zde obdržíte údaje související "
                                 "se mzdou. Enter nebo mezerník zobrazí vysvětlení."));
        EXPECT_TRUE(accessible->state().readOnly);
        EXPECT_TRUE(accessible->state().focusable);
        QAccessibleTextInterface* text = accessible->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), field->text());
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::setFocusAction()));
    }
}

// A screen reader's magnifier or braille display finds each character where the field has it.
TEST_F(ResultFieldReading, CharacterPlacesMatchTheFieldsOwn) {
    form_->Button1Click(form_->Button1);
    QLineEdit* field = form_->Edit12;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
    ASSERT_NE(text, nullptr);
    const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
    ASSERT_GT(text->characterCount(), 1);
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        SCOPED_TRACE(offset);
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(fieldOnScreen.contains(character)) << character.x() << "," << character.y();
        EXPECT_EQ(text->offsetAtPoint(QPoint(character.left() + 1, character.center().y())),
                  offset);
    }
    EXPECT_EQ(text->characterRect(text->characterCount()), QRect());
}

using InputFieldKeys = WindowTest;

// Enter and Esc in an input field run no command and show no explanation.
TEST_F(InputFieldKeys, EnterAndEscapeRunNothing) {
    for (QLineEdit* field : {form_->Edit1, form_->Edit2, form_->Edit14}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(field, &press);
        }
    }
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Úvod"));
    EXPECT_EQ(form_->Edit3->text(), QString());
}

// Tab still leaves a result field for the next control in the design's order.
TEST_F(InputFieldKeys, TabLeavesAResultField) {
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->Edit3->setFocus();
    QTest::keyClick(form_->Edit3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->Edit7);
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Úvod"));
}

}  // namespace
