/*
 * Tests keyboard input on the window. Edit1 and Edit2 refuse any typed key that is not a digit,
 * while Edit14 takes anything. Pasting puts text into Edit1 unfiltered. Enter and Escape in a
 * field neither calculate nor close the window, and Enter on the focused calculate button does
 * calculate.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "ui/window/window_fixture.h"

namespace {

struct Keystroke {
    const char* Field;
    const char* Typed;  // UTF-8, one key event per character
    bool Accepted;
};

class Typing : public WindowTest, public testing::WithParamInterface<Keystroke> {};

TEST_P(Typing, DigitsOnlyFieldsRefuseOthers) {
    const Keystroke& key = GetParam();
    auto* field = form_->findChild<QLineEdit*>(QString::fromLatin1(key.Field));
    ASSERT_NE(field, nullptr);
    field->clear();
    Type(field, QString::fromUtf8(key.Typed));
    // A case is all or nothing: either every character is kept or the field stays empty, so a
    // refused case should hold only refused keys.
    EXPECT_EQ(field->text(), key.Accepted ? QString::fromUtf8(key.Typed) : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Typing,
    testing::Values(Keystroke{"Edit1", "0123456789", true}, Keystroke{"Edit1", "a", false},
                    Keystroke{"Edit1", "ž", false}, Keystroke{"Edit1", "-", false},
                    Keystroke{"Edit1", " ", false}, Keystroke{"Edit1", ",", false},
                    Keystroke{"Edit1", ".", false}, Keystroke{"Edit2", "7", true},
                    Keystroke{"Edit2", "x", false}, Keystroke{"Edit2", "-", false},
                    Keystroke{"Edit14", "a", true}, Keystroke{"Edit14", "ž", true},
                    Keystroke{"Edit14", "-", true}, Keystroke{"Edit14", " ", true},
                    Keystroke{"Edit14", ",", true}, Keystroke{"Edit14", "1e3", true}),
    // The field and the case's place in the list, such as Edit14_11.
    [](const testing::TestParamInfo<Keystroke>& info) {
        // The index keeps names unique where a field repeats. The typed text stays out of the name
        // because it can hold characters, such as ž or a space, that a test name cannot.
        return info.param.Field + std::string("_") + std::to_string(info.index);
    });

using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, PastedTextReachesADigitsOnlyFieldUnfiltered) {
    // Holds characters that Edit1 refuses when typed, such as the minus, the comma and the space.
    QApplication::clipboard()->setText(QStringLiteral("-12,5 Kč"));
    form_->Edit1->clear();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(form_->Edit1, &paste);
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("-12,5 Kč"));
}

TEST_F(KeyboardTest, EnterAndEscapeInAFieldRunNothing) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form_->Edit1, &press);
    }
    // An empty Edit3 shows that no calculation ran, and a visible window shows that Escape did not
    // close it.
    EXPECT_EQ(form_->Edit3->text(), QString());
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(KeyboardTest, EnterOnTheFocusedCalculateButtonCalculates) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form_->Button1, &press);
    EXPECT_EQ(form_->Edit13->text(), QStringLiteral("4501"));
}

}  // namespace
