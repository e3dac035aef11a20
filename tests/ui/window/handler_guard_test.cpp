/*
 * Tests ui::RunHandler, which runs a handler and hands any exception it throws to the sink set
 * with ui::SetHandlerErrorSink. When no sink is set, the exception reaches the caller. The fixture
 * installs a sink that records each error's message and puts back the sink it replaced. The last
 * test uses the window fixture's own reporting to check that the window's handlers catch their
 * errors themselves.
 */
#include "ui/window/handler_guard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/window/field_events.h"
#include "ui/window/unit1.h"
#include "ui/window/window_fixture.h"
#include "wage/errors.h"

namespace {

std::vector<std::string> sunkMessages;

void RecordError(const std::exception_ptr& error) {
    try {
        // Rethrown only to read the message; an exception not derived from std::exception leaves
        // this sink again.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        sunkMessages.emplace_back(e.what());
    }
}

class HandlerGuardTest : public testing::Test {
protected:
    void SetUp() override {
        sunkMessages.clear();
        // SetHandlerErrorSink returns the sink it replaces, and TearDown puts that one back, even
        // after a test has set none.
        previous_ = ui::SetHandlerErrorSink(&RecordError);
    }
    void TearDown() override { ui::SetHandlerErrorSink(previous_); }

private:
    ui::HandlerErrorSink previous_ = nullptr;
};

// The handler runs once, up to the step that fails; the caller goes on after it.
TEST_F(HandlerGuardTest, AnErrorEndsTheHandlerAndGoesToTheSink) {
    std::vector<std::string> steps;
    const auto step = [&](const char* name, bool fails) {
        steps.emplace_back(name);
        if (fails) throw wage::EOverflow();
    };
    EXPECT_NO_THROW(ui::RunHandler([&] {
        step("first", false);
        step("failing", true);
        step("after the failure", false);
    }));
    steps.emplace_back("caller");
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "failing", "caller"}));
    EXPECT_EQ(sunkMessages, std::vector<std::string>{"Floating point overflow"});
}

TEST_F(HandlerGuardTest, AHandlerThatSucceedsReportsNothing) {
    bool ran = false;
    ui::RunHandler([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(sunkMessages.empty());
}

TEST_F(HandlerGuardTest, WithoutASinkTheErrorGoesOnToTheCaller) {
    ui::SetHandlerErrorSink(nullptr);
    EXPECT_THROW(ui::RunHandler([] { throw std::runtime_error("x"); }), std::runtime_error);
}

// The window's handlers report their own errors, so none escapes even when a signal is raised
// directly, outside the application's event dispatch and its catch-all.
class HandlerErrorsInTheWindow : public WindowTest {};

TEST_F(HandlerErrorsInTheWindow, NoErrorLeavesAHandler) {
    // An empty first input makes the calculation fail when it converts that input.
    form_->Edit1->setText(QString());
    EXPECT_NO_THROW(form_->Button1->click());
    const std::vector<ReportedError> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text, QStringLiteral("'' is not a valid floating point value."));

    // Emitted straight from the field's ClickSource, with no event dispatch around it.
    EXPECT_NO_THROW(emit form_->Edit3->findChild<ui::ClickSource*>()->Clicked());
    ASSERT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
