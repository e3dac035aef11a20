#include "app/error_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/view/error_text/error_text_cases.h"

namespace {

using error_text_cases::CaseName;
using error_text_cases::TextCase;
using error_text_cases::TitleCase;

// The box's Qt wrappers give what the Qt-free rules give, through their conversions.
class ErrorBoxText : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorBoxText, FullStopAfterHigherChars) {
    EXPECT_EQ(app::ErrorBoxText(QString::fromUtf8(GetParam().Message)),
              QString::fromUtf8(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText, testing::ValuesIn(error_text_cases::BoxTexts),
                         CaseName<TextCase>);

class ProgramTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ProgramTitle, CutAtDotRestLowered) {
    EXPECT_EQ(app::ProgramTitle(QString::fromUtf8(GetParam().ProgramFile)),
              QString::fromUtf8(GetParam().Title));
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramTitle, testing::ValuesIn(error_text_cases::Titles),
                         CaseName<TitleCase>);

// An object whose event handler fails the way a control's handler can.
class FailingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("Floating point overflow");
        if (event->type() == QEvent::User + 1) throw 42;
        return QObject::event(event);
    }
};

TEST(TopLevelErrorHandlerTest, ReportsAFailedHandlerAndTheEventLoopGoesOn) {
#if defined(__arm__)
    // On 32-bit ARM an exception cannot unwind through Qt's own frames (Debian builds Qt there
    // without exception tables), so it never reaches this handler. The window's handlers catch
    // their own errors at their boundary, which the window tests check on every architecture.
    GTEST_SKIP() << "exceptions do not unwind through Qt's frames on 32-bit ARM";
#endif
    std::vector<std::pair<QString, QString>> boxes;
    const auto previous = app::SetErrorReporter(
        [&](const QString& title, const QString& text) { boxes.emplace_back(title, text); });
    FailingObject failing;

    QEvent failure(QEvent::User);
    QCoreApplication::sendEvent(&failing, &failure);
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::Type(QEvent::User + 1)));
    bool later = false;
    QMetaObject::invokeMethod(
        &failing, [&] { later = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    app::SetErrorReporter(previous);

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], std::make_pair(QStringLiteral("app_tests"),
                                       QStringLiteral("Floating point overflow.")));
    EXPECT_EQ(boxes[1].second, QStringLiteral("Unknown error."));
    EXPECT_TRUE(later);
}

}  // namespace
