/*
 * Checks credit_banner, which types a credit line one character per tick. NextCreditStep takes the
 * previous index and pass colour, and returns the next index, character, colour and position. It
 * draws a new red shade from the random source only when a pass wraps back to the first character.
 * CreditPasses keeps the current pass colour itself, and ClockSeededRandomByte is a clock-seeded
 * source of bytes. Each step test counts random calls, so a shade drawn mid-pass fails.
 */
#include "view/credit_banner/credit_banner.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using credit_banner::CreditLength;
using credit_banner::CreditWordingText;
using credit_banner::NextCreditStep;
using credit_banner::PassColor;

// A default PassColor is the window's text colour, which the first pass keeps throughout.
const PassColor WindowText{};

// A random source that must not be asked.
int UnexpectedRandom() {
    ADD_FAILURE() << "a new shade was drawn in the middle of a pass";
    return 0;
}

struct StepCase {
    const char* Name;
    int Index;
    PassColor Color;
    int Width;
    int Height;
    int Random;  // -1: the step must not draw a new shade
    int ExpectedIndex;
    PassColor ExpectedColor;
    int ExpectedX;
    int ExpectedY;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.Name; }

class CreditStep : public testing::TestWithParam<StepCase> {};

TEST_P(CreditStep, ColorAndPlace) {
    const StepCase& c = GetParam();
    int randomCalls = 0;
    // Counts each call, and returns the case's shade or records a failure when the case forbids a
    // draw.
    const credit_banner::RandomByteSource random = [&] {
        ++randomCalls;
        return c.Random < 0 ? UnexpectedRandom() : c.Random;
    };

    const credit_banner::CreditStep step =
        NextCreditStep(CreditWordingText, c.Index, c.Color, c.Width, c.Height, random);

    EXPECT_EQ(step.Index, c.ExpectedIndex);
    // Index is 1-based, so the typed character sits at Index - 1 in the text.
    EXPECT_EQ(step.Character, CreditWordingText[c.ExpectedIndex - 1]);
    EXPECT_EQ(step.Color, c.ExpectedColor);
    EXPECT_EQ(step.X, c.ExpectedX);
    EXPECT_EQ(step.Y, c.ExpectedY);
    // Exactly one draw is allowed when a shade is given, and none otherwise.
    EXPECT_EQ(randomCalls, c.Random < 0 ? 0 : 1);
}

// Example: X is (W div 2) - 136 plus 14 per earlier character, so tick 2 is at 278 and tick 20 at
// 264 + 19 * 14 = 530. Y is the height less 48, giving 552 for 600 and -48 for 0. Index 20 wraps
// to 1, so this line has 20 characters.
INSTANTIATE_TEST_SUITE_P(
    Ticks, CreditStep,
    testing::Values(
        // Tick 1 stands at (W div 2) - 136 in the window's text colour.
        StepCase{"FirstTick", 0, WindowText, 800, 600, -1, 1, WindowText, 264, 552},
        StepCase{"SecondTick", 1, WindowText, 800, 600, -1, 2, WindowText, 278, 552},
        // Tick 20 ends the first pass still in the text colour.
        StepCase{"TwentiethTick", 19, WindowText, 800, 600, -1, 20, WindowText, 530, 552},
        // Tick 21 starts again from the first character in a fresh red.
        StepCase{"TwentyFirstTick", 20, WindowText, 800, 600, 77, 1, PassColor{77}, 264, 552},
        StepCase{"RedPassGoesOn", 7, PassColor{77}, 800, 600, -1, 8, PassColor{77}, 362, 552},
        StepCase{"NewShadeReplacesOldOne", 20, PassColor{77}, 800, 600, 200, 1, PassColor{200}, 264,
                 552},
        StepCase{"ShadeZero", 20, PassColor{9}, 800, 600, 0, 1, PassColor{0}, 264, 552},
        StepCase{"ShadeFull", 20, PassColor{9}, 800, 600, 255, 1, PassColor{255}, 264, 552},
        // An odd width loses its half pixel.
        StepCase{"OddWidth", 0, WindowText, 801, 601, -1, 1, WindowText, 264, 553},
        // A window narrower than 272 pixels puts the first characters left of the client area.
        StepCase{"NarrowWindow", 0, WindowText, 200, 100, -1, 1, WindowText, -36, 52},
        StepCase{"TinyWindow", 0, WindowText, 0, 0, -1, 1, WindowText, -136, -48}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.Name); });

TEST(CreditStep, IndexStaysWithinTheLineAndTypesEveryCharacterInTurn) {
    int index = 0;
    PassColor color;
    const credit_banner::RandomByteSource random = [] { return 128; };
    // Three full passes plus five ticks cross the wrap more than once; only the first pass's ticks
    // keep the text colour.
    for (int tick = 1; tick <= 3 * CreditLength + 5; ++tick) {
        const credit_banner::CreditStep step =
            NextCreditStep(CreditWordingText, index, color, 800, 600, random);
        ASSERT_GE(step.Index, 1);
        ASSERT_LE(step.Index, CreditLength);
        // Example: with 20 characters, tick 21 gives (20 % 20) + 1 = 1.
        EXPECT_EQ(step.Index, (tick - 1) % CreditLength + 1) << "tick " << tick;
        EXPECT_EQ(step.Color.IsWindowText(), tick <= CreditLength) << "tick " << tick;
        index = step.Index;
        color = step.Color;
    }
}

TEST(CreditPasses, KeepsEachPassesShadeUntilTheNextPassBegins) {
    credit_banner::CreditPasses passes;
    int shade = 40;
    // The source returns 40, 41 and so on in turn, so each new pass gets the next shade.
    passes.SetRandomByteSource([&shade] { return shade++; });
    int index = 0;
    for (int tick = 1; tick <= 3 * CreditLength; ++tick) {
        const credit_banner::CreditStep step = passes.Next(CreditWordingText, index, 800, 600);
        // Example: tick 21 starts the second pass and expects 40 + 20 / 20 - 1 = 40, and tick 41
        // expects 41. First-pass ticks expect no red value.
        const std::optional<int> expected =
            tick <= CreditLength ? std::nullopt
                                 : std::optional<int>(40 + (tick - 1) / CreditLength - 1);
        EXPECT_EQ(step.Color.Red, expected) << "tick " << tick;
        // The stored colour must follow every step, so the next call continues the same shade.
        EXPECT_EQ(passes.CurrentPassColor(), step.Color);
        index = step.Index;
    }
}

// Only the range is checked, across 1000 draws; the spread of values is not tested.
TEST(ClockSeededRandomByte, StaysWithinZeroTo255) {
    credit_banner::ClockSeededRandomByte random;
    for (int i = 0; i < 1000; ++i) {
        const int value = random();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 255);
    }
}

}  // namespace
