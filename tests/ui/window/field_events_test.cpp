#include "ui/window/field_events.h"

#include <gtest/gtest.h>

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
    field.resize(100, 21);
    auto* source = new ui::ClickSource(&field);
    QSignalSpy clicked(source, &ui::ClickSource::Clicked);

    if (gesture.Press.x() >= 0) QTest::mousePress(&field, gesture.Button, {}, gesture.Press);
    QTest::mouseRelease(&field, gesture.Button, {}, gesture.Release);

    EXPECT_EQ(clicked.count(), gesture.Clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, Clicks,
    testing::Values(MouseGesture{"LeftInside", Qt::LeftButton, {5, 5}, {50, 10}, 1},
                    MouseGesture{"ReleasedOutside", Qt::LeftButton, {5, 5}, {150, 10}, 0},
                    MouseGesture{"RightButton", Qt::RightButton, {5, 5}, {5, 5}, 0},
                    MouseGesture{"ReleaseWithoutPress", Qt::LeftButton, {-1, 0}, {5, 5}, 0}),
    [](const testing::TestParamInfo<MouseGesture>& info) { return info.param.Name; });

}  // namespace
