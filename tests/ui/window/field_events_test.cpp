/*
 * Tests ui::ClickSource, which makes a QLineEdit clickable. A left-button press and release both
 * inside the field makes it emit Clicked. So does an Enter or Space press that has no Shift, Ctrl
 * or Alt and is not auto-repeated, and so does the accessible press action. Each test builds a
 * fresh field, attaches the source, watches Clicked with a QSignalSpy and counts the emissions
 * after sending events. The accessible tests check that attaching the source changes what Qt's
 * accessibility layer returns for the field: a press action, even when an interface was queried
 * before, and a description built from the tooltip and the accessible description.
 */
#include "ui/window/field_events.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

struct MouseGesture {
    const char* Name;
    Qt::MouseButton Button;
    QPoint Press;  // a negative x means no press
    QPoint Release;
    int Clicks;
};

class Clicks : public testing::TestWithParam<MouseGesture> {};

TEST_P(Clicks, OnlyPressAndReleaseInside) {
    const MouseGesture& gesture = GetParam();
    QLineEdit field;
    // 100 pixels wide, so the release at x 50 lands inside the field and the one at x 150 lands
    // outside.
    field.resize(100, 21);
    auto* source = new ui::ClickSource(&field);
    QSignalSpy clicked(source, &ui::ClickSource::Clicked);

    // A negative press x skips the press, so ReleaseWithoutPress sends a lone release, which must
    // not count as a click.
    if (gesture.Press.x() >= 0) QTest::mousePress(&field, gesture.Button, {}, gesture.Press);
    QTest::mouseRelease(&field, gesture.Button, {}, gesture.Release);

    EXPECT_EQ(clicked.count(), gesture.Clicks);
}

// The name function gives each case its Name, so the names must stay unique and usable as test
// names.
INSTANTIATE_TEST_SUITE_P(
    Gestures, Clicks,
    testing::Values(MouseGesture{"LeftInside", Qt::LeftButton, {5, 5}, {50, 10}, 1},
                    MouseGesture{"ReleasedOutside", Qt::LeftButton, {5, 5}, {150, 10}, 0},
                    MouseGesture{"RightButton", Qt::RightButton, {5, 5}, {5, 5}, 0},
                    MouseGesture{"ReleaseWithoutPress", Qt::LeftButton, {-1, 0}, {5, 5}, 0}),
    [](const testing::TestParamInfo<MouseGesture>& info) { return info.param.Name; });

struct KeyStroke {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool AutoRepeat;
    int Clicks;
};

class KeyClicks : public testing::TestWithParam<KeyStroke> {};

// Enter and Space click as they press a focused button; held down they click once.
TEST_P(KeyClicks, OnlyEnterAndSpaceClick) {
    const KeyStroke& stroke = GetParam();
    QLineEdit field;
    // Read-only, so Space or A cannot edit the text while the key goes through the field.
    field.setReadOnly(true);
    auto* source = new ui::ClickSource(&field);
    QSignalSpy clicked(source, &ui::ClickSource::Clicked);

    // The event has no text and takes the case's auto-repeat flag. sendEvent delivers it at once,
    // so the count can be read without running the event loop.
    QKeyEvent press(QEvent::KeyPress, stroke.Key, stroke.Modifiers, QString(), stroke.AutoRepeat);
    QCoreApplication::sendEvent(&field, &press);

    EXPECT_EQ(clicked.count(), stroke.Clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyClicks,
    testing::Values(KeyStroke{"Return", Qt::Key_Return, Qt::NoModifier, false, 1},
                    KeyStroke{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, false, 1},
                    KeyStroke{"Space", Qt::Key_Space, Qt::NoModifier, false, 1},
                    KeyStroke{"HeldSpace", Qt::Key_Space, Qt::NoModifier, true, 0},
                    KeyStroke{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, false, 0},
                    KeyStroke{"CtrlSpace", Qt::Key_Space, Qt::ControlModifier, false, 0},
                    KeyStroke{"AltReturn", Qt::Key_Return, Qt::AltModifier, false, 0},
                    KeyStroke{"Letter", Qt::Key_A, Qt::NoModifier, false, 0},
                    KeyStroke{"Tab", Qt::Key_Tab, Qt::NoModifier, false, 0},
                    KeyStroke{"Escape", Qt::Key_Escape, Qt::NoModifier, false, 0}),
    [](const testing::TestParamInfo<KeyStroke>& info) { return info.param.Name; });

// The accessible "Press" clicks once the event loop runs, not inside the screen reader's call.
TEST(PressAction, ClicksWhenEventsRun) {
    QLineEdit field;
    auto* source = new ui::ClickSource(&field);
    QSignalSpy clicked(source, &ui::ClickSource::Clicked);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Nothing yet: doAction only queues the click, and processEvents below delivers it.
    EXPECT_EQ(clicked.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicked.count(), 1);
}

// An interface made before the field could be clicked is replaced by one with the action.
TEST(PressAction, ReplacesAnInterfaceMadeBefore) {
    QLineEdit field;
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(before, nullptr);
    ASSERT_FALSE(before->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    // The source is attached after the first query, so the second query must not hand back the
    // earlier interface, which lacks the action.
    new ui::ClickSource(&field);
    QAccessibleInterface* after = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

struct Described {
    const char* ToolTip;
    const char* Description;
    const char* Read;  // what a screen reader reads as the description
};

// The field keeps Qt's reading of its tooltip; a description of its own follows it.
TEST(PressAction, DescriptionFollowsTheTooltip) {
    // The last two rows show how the parts are joined: a period and a space go between tooltip and
    // description, and a tooltip that already ends with a period gets no second one. An empty part
    // is dropped together with its separator.
    const Described cases[] = {{"", "", ""},
                               {"Tip", "", "Tip"},
                               {"", "Enter", "Enter"},
                               {"Tip", "Enter", "Tip. Enter"},
                               {"Tip.", "Enter", "Tip. Enter"}};
    for (const Described& row : cases) {
        QLineEdit field;
        new ui::ClickSource(&field);
        field.setToolTip(QString::fromUtf8(row.ToolTip));
        field.setAccessibleDescription(QString::fromUtf8(row.Description));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Description),
                  QString::fromUtf8(row.Read))
            << row.ToolTip << " + " << row.Description;
    }
}

}  // namespace
