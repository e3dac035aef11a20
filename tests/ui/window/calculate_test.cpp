#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstddef>
#include <string>

#include "ui/window/result_fields.h"
#include "ui/window/window_fixture.h"

namespace {

using ResultFieldArray = std::array<QLineEdit*, wage::WageFigureCount>;

// The result fields in the figure table's order.
ResultFieldArray ResultFields(const TForm1& form) {
    ResultFieldArray fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = form.*ui::ResultFieldTable[i].Field;
    return fields;
}

std::array<QString, 11> ResultTexts(const TForm1& form) {
    std::array<QString, 11> texts;
    const ResultFieldArray fields = ResultFields(form);
    for (std::size_t i = 0; i < fields.size(); ++i) texts[i] = fields[i]->text();
    return texts;
}

void MarkResults(const TForm1& form) {
    for (QLineEdit* field : ResultFields(form)) field->setText(QStringLiteral("old"));
}

using CalculateTest = WindowTest;

// Every other test reaches the result fields through the figure table.
TEST_F(CalculateTest, ResultFieldsRunFromTheSuperGrossWageToTheLevy) {
    const ResultFieldArray expected{form_->Edit3,  form_->Edit4,  form_->Edit5, form_->Edit6,
                                    form_->Edit7,  form_->Edit8,  form_->Edit9, form_->Edit10,
                                    form_->Edit11, form_->Edit12, form_->Edit13};
    EXPECT_EQ(ResultFields(*form_), expected);
    EXPECT_EQ(ui::ResultField(*form_, wage::WageFigure::SuperGrossWage), form_->Edit3);
    EXPECT_EQ(ui::ResultField(*form_, wage::WageFigure::NetWage), form_->Edit9);
    EXPECT_EQ(ui::ResultField(*form_, wage::WageFigure::StateLevy), form_->Edit13);
}

TEST_F(CalculateTest, DesignTimeInputsGiveTheElevenFiguresAgainOnASecondClick) {
    const std::array<QString, 11> expected{"13400", "13400", "2010", "0",     "451", "650",
                                           "8899",  "900",   "2500", "13400", "4501"};
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(ResultTexts(*form_), expected);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(ResultTexts(*form_), expected);
}

struct FailingInput {
    const char* Name;
    const char* GrossWage;
    const char* Children;
    const char* Relief;
    const char* Message;
    int FieldsWritten;  // result fields that show new figures, counted from Edit3
};

class CalculateFailure : public WindowTest, public testing::WithParamInterface<FailingInput> {};

TEST_P(CalculateFailure, KeepsLaterFields) {
    const FailingInput& input = GetParam();
    form_->Edit1->setText(QString::fromUtf8(input.GrossWage));
    form_->Edit2->setText(QString::fromUtf8(input.Children));
    form_->Edit14->setText(QString::fromUtf8(input.Relief));
    MarkResults(*form_);

    QTest::mouseClick(form_->Button1, Qt::LeftButton);

    const std::vector<ReportedError> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text, QString::fromUtf8(input.Message));
    EXPECT_EQ(errors[0].Title, QStringLiteral("ui_tests"));
    const std::array<QString, 11> texts = ResultTexts(*form_);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(texts[i] != QStringLiteral("old"), i < input.FieldsWritten) << "Edit" << i + 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CalculateFailure,
    testing::Values(
        FailingInput{"EmptyWage", "", "1", "1117", "'' is not a valid floating point value.", 0},
        FailingInput{"LetterChildren", "10000", "x", "1117", "''x'' is not a valid integer value.",
                     0},
        FailingInput{"HugeWage", "7000000000000000000", "1", "1117",
                     "Invalid floating point operation.", 0},
        FailingInput{"HugeRelief", "10000", "2", "1e308", "Floating point overflow.", 3}),
    [](const testing::TestParamInfo<FailingInput>& info) { return std::string(info.param.Name); });

TEST_F(CalculateTest, ASuccessAfterAFailureOverwritesEveryField) {
    form_->Edit2->setText(QStringLiteral("2"));
    form_->Edit14->setText(QStringLiteral("1e308"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(TakeErrors().size(), 1u);

    form_->Edit1->setText(QStringLiteral("30000"));
    form_->Edit2->setText(QStringLiteral("0"));
    form_->Edit14->setText(QStringLiteral("1117"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const std::array<QString, 11> expected{"40200", "40200", "6030", "3960",  "1350", "1950",
                                           "22740", "2700",  "7500", "40200", "17460"};
    EXPECT_EQ(ResultTexts(*form_), expected);
}

}  // namespace
