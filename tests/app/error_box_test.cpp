#include "app/error_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TextCase {
    const char* Name;
    const char* Message;
    const char* Text;
};

class ErrorBoxText : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorBoxText, FullStopAfterHigherChars) {
    EXPECT_EQ(app::ErrorBoxText(QString::fromUtf8(GetParam().Message)),
              QString::fromUtf8(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxText,
    testing::Values(TextCase{"Letters", "Floating point overflow", "Floating point overflow."},
                    TextCase{"Empty", "", ""}, TextCase{"FullStop", "Done.", "Done."},
                    TextCase{"Bracket", "Cannot open file \"a\". Denied (13)",
                             "Cannot open file \"a\". Denied (13)"},
                    TextCase{"Quote", "'x' is not a valid value '", "'x' is not a valid value '"},
                    TextCase{"Minus", "ends with -", "ends with -"},
                    TextCase{"Comma", "ends with ,", "ends with ,"},
                    TextCase{"Space", "ends with space ", "ends with space "},
                    TextCase{"Slash", "ends with a slash/", "ends with a slash/."},
                    TextCase{"Digit", "ends with 0", "ends with 0."},
                    TextCase{"Accented", "Chyba v čísle ž", "Chyba v čísle ž."}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

struct TitleCase {
    const char* Name;
    const char* ProgramFile;
    const char* Title;
};

class ProgramTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ProgramTitle, CutAtDotRestLowered) {
    EXPECT_EQ(app::ProgramTitle(QString::fromUtf8(GetParam().ProgramFile)),
              QString::fromUtf8(GetParam().Title));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgramTitle,
    testing::Values(TitleCase{"Installed", "/usr/bin/cista-mzda", "cista-mzda"},
                    TitleCase{"TwoDots", "/opt/Mzda.Test.bin", "Mzda"},
                    TitleCase{"Capitals", "CISTA-MZDA", "Cista-mzda"},
                    TitleCase{"Accented", "/home/Čistá.Mzda/ČISTÁ.EXE", "Čistá"},
                    TitleCase{"Hidden", ".hidden", ""}, TitleCase{"OneLetter", "x", "x"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.Name); });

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
