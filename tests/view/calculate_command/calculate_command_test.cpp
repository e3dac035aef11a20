/*
 * Checks calculate_command, which turns the four input texts and a decimal separator into eleven
 * field texts, a breakdown and an error message. RunCalculateCommand wraps the collecting form,
 * CalculateToOutcome. The callback form, Calculate, is compared against it. The cases cover the
 * default inputs, a comma separator and the spouse relief. They also cover refused inputs that
 * yield no field, and an overflow partway through that keeps the fields already written.
 */
#include "view/calculate_command/calculate_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wage/errors.h"

namespace {

using calculate_command::InputTexts;
using calculate_command::Outcome;

Outcome RunCalculateCommand(const InputTexts& inputs, char16_t decimalSeparator) {
    return calculate_command::CalculateToOutcome(inputs, decimalSeparator);
}

// Drops the figure tags so a test can compare just the texts, in order.
std::vector<std::u16string> Texts(const Outcome& outcome) {
    std::vector<std::u16string> texts;
    for (const calculate_command::FieldText& field : outcome.Fields) texts.push_back(field.Text);
    return texts;
}

TEST(CalculateCommandTest, WritesTheElevenFiguresOfTheDefaultsInFieldOrder) {
    const Outcome outcome = RunCalculateCommand({u"10000", u"1", u"1117", false}, u'.');
    EXPECT_EQ(Texts(outcome),
              (std::vector<std::u16string>{u"13400", u"13400", u"2010", u"0", u"451", u"650",
                                           u"8899", u"900", u"2500", u"13400", u"4501"}));
    // Each field's Figure must equal its index cast to WageFigure, so Fields follow the enum's
    // order with one entry per figure.
    for (int i = 0; i < wage::WageFigureCount; ++i)
        EXPECT_EQ(outcome.Fields[static_cast<std::size_t>(i)].Figure,
                  static_cast<wage::WageFigure>(i));
    ASSERT_TRUE(outcome.Breakdown.has_value());
    EXPECT_EQ(outcome.Breakdown->EmployerCost, 13400);
    EXPECT_FALSE(outcome.ErrorMessage.has_value());
}

TEST(CalculateCommandTest, ReadsAndWritesTheGivenDecimalSeparator) {
    // Example: with ',' the wage 10000,5 is read as 10000.5, and results are written with ',' too,
    // such as 8898,5 and 13400,67.
    const Outcome outcome = RunCalculateCommand({u"10000,5", u"1", u"1117,5", false}, u',');
    EXPECT_EQ(Texts(outcome), (std::vector<std::u16string>{u"13401", u"13500", u"2025", u"0",
                                                           u"451", u"651", u"8898,5", u"900,045",
                                                           u"2500,125", u"13400,67", u"4502,17"}));
}

TEST(CalculateCommandTest, ClaimsTheSpouseReliefWhenTicked) {
    const Outcome outcome = RunCalculateCommand({u"25000", u"2", u"1117", true}, u'.');
    ASSERT_EQ(outcome.Fields.size(), 11u);
    EXPECT_EQ(outcome.Fields[6].Text, u"22248");
}

struct RefusedInput {
    InputTexts Texts;
    const char* Message;
};

class CalculateCommandErrorTest : public testing::TestWithParam<RefusedInput> {};

TEST_P(CalculateCommandErrorTest, StopsBeforeAnyFieldWithTheMessage) {
    // Every refusal runs with ',' as the separator, so '10000.5' is not a number here, while '1.0'
    // fails because the children field must be an integer.
    const Outcome outcome = RunCalculateCommand(GetParam().Texts, u',');
    EXPECT_TRUE(outcome.Fields.empty());
    EXPECT_FALSE(outcome.Breakdown.has_value());
    // An empty optional compares unequal to any string, so a missing message fails the check.
    EXPECT_EQ(outcome.ErrorMessage, GetParam().Message);
}

// The integer message wraps the text in doubled quotes, while the real-number messages use single
// quotes; each expected string must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Refused, CalculateCommandErrorTest,
    testing::Values(
        RefusedInput{{u"abc", u"1", u"1117", false}, "'abc' is not a valid floating point value"},
        RefusedInput{{u"", u"1", u"1117", false}, "'' is not a valid floating point value"},
        RefusedInput{{u"10000", u"1.0", u"1117", false}, "''1.0'' is not a valid integer value"},
        RefusedInput{{u"10000", u"1", u"10000.5", false},
                     "'10000.5' is not a valid floating point value"},
        RefusedInput{{u"7000000000000000000", u"1", u"1117", false},
                     "Invalid floating point operation"},
        RefusedInput{{u"1E500", u"1", u"1117", false}, "Floating point overflow"}));

TEST(CalculateCommandTest, KeepsTheFiguresDeliveredBeforeAnOverflow) {
    // With a relief of 1e308, three figures are written before the calculation overflows. Fields
    // keeps those three, but Breakdown stays empty.
    const Outcome outcome = RunCalculateCommand({u"10000", u"2", u"1e308", false}, u'.');
    EXPECT_EQ(Texts(outcome), (std::vector<std::u16string>{u"13400", u"13400", u"2010"}));
    EXPECT_FALSE(outcome.Breakdown.has_value());
    EXPECT_EQ(outcome.ErrorMessage, "Floating point overflow");
}

// Calculate hands each field to the callback as it is produced and then throws EOverflow. The
// fields received before the throw must equal those CalculateToOutcome keeps.
TEST(CalculateCommandTest, WritesEachFieldBeforeTheErrorLeavesIt) {
    std::vector<calculate_command::FieldText> written;
    EXPECT_THROW(
        calculate_command::Calculate({u"10000", u"2", u"1e308", false}, u'.',
                                     [&](wage::WageFigure figure, const std::u16string& text) {
                                         written.push_back({figure, text});
                                     }),
        wage::EOverflow);
    EXPECT_EQ(written, RunCalculateCommand({u"10000", u"2", u"1e308", false}, u'.').Fields);
    EXPECT_EQ(written.size(), 3u);
}

}  // namespace
