/*
 * Drives the application's real error box through Qt's message box and checks what the user sees:
 * its icon, its one button, its title, and that markup typed into a field or found in a file path
 * shows as plain text. Each test installs the real box with SetErrorReporter({}), keeps the
 * reporter it replaced and puts it back afterwards. A zero-delay timer armed before the box opens
 * runs inside the box's modal loop, reads the active modal widget and clicks OK, so the call that
 * opened the box returns. The last test checks the fixture: an unexpected modal dialog is to end
 * in a nonfatal failure.
 */
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ostream>

#include "app/error_box.h"
#include "app/startup.h"
#include "ui/window/window_fixture.h"
#include "wage/errors.h"
#include "wage/number_text.h"

namespace {

// What the real error box showed: its text, and how its label reads that text.
struct ShownBox {
    QString Text;
    // What the box's label holds; it equals Text only if the message reached the label unchanged.
    QString LabelText;
    Qt::TextFormat LabelFormat = Qt::AutoText;
    // Set only by the timer's callback, so it tells whether a box opened at all before the code
    // under test returned.
    bool Shown = false;
};

// Closes the next error box as soon as it is open, noting what it shows.
void CloseNextBox(ShownBox& seen) {
    // The timer fires once an event loop runs, here the modal box's own; seen is captured by
    // reference, so the caller's ShownBox must outlive that loop.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // An ASSERT here returns only from the lambda; Shown then stays false and the caller's own
        // ASSERT fails.
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        seen = {box->text(), label->text(), label->textFormat(), true};
        // Clicking OK closes the box and ends its modal loop, so the code that opened it goes on.
        box->button(QMessageBox::Ok)->click();
    });
}

using ErrorBoxDialogTest = UiTest;

TEST_F(ErrorBoxDialogTest, ShowsTheErrorIconOneOkButtonAndTheProgramsTitle) {
    AllowModalDialogs();
    // The reporter in force is kept in recorder and restored right after the report, before any
    // EXPECT can fail.
    const app::ErrorReporter recorder = app::SetErrorReporter({});  // the real box
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString title, text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });

    // Returns only after the timer has clicked OK.
    app::ReportError(QStringLiteral("Floating point overflow"));
    app::SetErrorReporter(recorder);

    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_EQ(title, QStringLiteral("app_tests"));
    // The closing full stop comes from the box's text rule; the reported message has none.
    EXPECT_EQ(text, QStringLiteral("Floating point overflow."));
}

// Markup the user may type or paste: every field that reaches a message shows it as typed.
struct MarkupInput {
    const char* Field;
    const char* Text;
};

// Googletest calls PrintTo to name a parameter in its output, so a failing case reads as field and
// text.
void PrintTo(const MarkupInput& input, std::ostream* out) {
    *out << input.Field << " holding " << input.Text;
}

// Each parameter gets the main form from WindowTest with the real box installed; TearDown restores
// the reporter before the window goes.
class ErrorBoxMarkupTest : public WindowTest, public testing::WithParamInterface<MarkupInput> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        AllowModalDialogs();
        recorder_ = app::SetErrorReporter({});  // the real box
    }
    void TearDown() override {
        app::SetErrorReporter(recorder_);
        WindowTest::TearDown();
    }

private:
    app::ErrorReporter recorder_;
};

// The message the conversion of `text` gives, as the box's text.
QString ConversionMessage(const QString& field, const QString& text) {
    try {
        // Edit2 converts as an integer, the other fields as reals with '.'; a text that converts
        // without error gives an empty string, which the contains check then rejects.
        if (field == QLatin1String("Edit2")) {
            wage::ParseInteger(text.toStdU16String());
        } else {
            wage::ParseReal(text.toStdU16String(), u'.');
        }
    } catch (const wage::EConvertError& error) {
        return app::ErrorBoxText(QString::fromUtf8(error.what()));
    }
    return {};
}

TEST_P(ErrorBoxMarkupTest, ShowsPastedMarkupAsPlainText) {
    const QString text = QString::fromUtf8(GetParam().Text);
    auto* field = form_->findChild<QLineEdit*>(QString::fromLatin1(GetParam().Field));
    ASSERT_NE(field, nullptr);
    // Pasting rather than setting the text sends the markup through the clipboard as a user's
    // paste would.
    QGuiApplication::clipboard()->setText(text);
    field->selectAll();
    field->paste();
    ASSERT_EQ(field->text(), text);

    ShownBox seen;
    CloseNextBox(seen);
    // CloseNextBox is armed before the click because the click returns only after the box has
    // closed.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);

    ASSERT_TRUE(seen.Shown);
    const QString expected = ConversionMessage(field->objectName(), text);
    // The expected message must still hold the markup as typed, or the equality checks below would
    // compare texts that lost it.
    ASSERT_TRUE(expected.contains(text)) << expected.toStdString();
    EXPECT_EQ(seen.Text, expected);
    EXPECT_EQ(seen.LabelText, expected);
    // PlainText means the label shows the tags and entities literally instead of rendering them.
    EXPECT_EQ(seen.LabelFormat, Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ErrorBoxMarkupTest,
    testing::Values(MarkupInput{"Edit1", "<b>5</b>"}, MarkupInput{"Edit1", "&lt;"},
                    MarkupInput{"Edit1", "<img src=x>"}, MarkupInput{"Edit2", "<b>5</b>"},
                    MarkupInput{"Edit2", "&lt;"}, MarkupInput{"Edit2", "<img src=x>"},
                    MarkupInput{"Edit14", "<b>5</b>"}, MarkupInput{"Edit14", "&lt;"},
                    MarkupInput{"Edit14", "<img src=x>"}));

TEST_F(ErrorBoxDialogTest, ShowsAFilePathWithMarkupAsPlainText) {
    AllowModalDialogs();
    const app::ErrorReporter recorder = app::SetErrorReporter({});
#ifdef Q_OS_WIN
    // Windows forbids "<" and ">" in a name; entities are markup as well.
    const QString folderName = QStringLiteral("mzda &lt;2&gt; &amp;");
#else
    // A tag and an entity in the folder name, which reaches the box inside the cannot-open
    // message.
    const QString folderName = QStringLiteral("<b>mzda &lt;2&gt;");
#endif
    ASSERT_TRUE(QDir::current().mkdir(folderName));
    // Entering the new folder makes uvod.txt be looked for under a path carrying the markup.
    ASSERT_TRUE(QDir::setCurrent(folderName));
    const QString path =
        QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("uvod.txt")));

    ShownBox seen;
    CloseNextBox(seen);
    const auto form = app::CreateMainForm();  // no introduction in this folder
    app::SetErrorReporter(recorder);

    ASSERT_TRUE(seen.Shown);
    // Only the start is fixed; the rest of the message comes from the failed open.
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)))
        << seen.Text.toStdString();
    EXPECT_EQ(seen.LabelText, seen.Text);
    EXPECT_EQ(seen.LabelFormat, Qt::PlainText);
}

using FixtureTest = UiTest;

TEST_F(FixtureTest, AnUnexpectedModalDialogFailsTheTestInsteadOfHanging) {
    // Passes only if the block adds exactly one nonfatal failure whose message contains the given
    // text; the test itself never closes the box.
    EXPECT_NONFATAL_FAILURE(
        {
            QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"));
            box.exec();
        },
        "unexpected modal dialog");
}

}  // namespace
