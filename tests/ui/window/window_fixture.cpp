/*
 * Sets up and tears down the GUI test fixtures. UiTest switches into a temporary working folder
 * and swaps in an error reporter that records each box instead of showing it. It also polls every
 * 50 ms for modal dialogs, failing and closing any it finds. On teardown, every recorded error not
 * taken by the test becomes a failure, and the old folder and reporter are restored. WindowTest
 * also writes an introduction file, then creates and shows the main form and waits until it is
 * exposed.
 */
#include "ui/window/window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "app/startup.h"

void UiTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    previousFolder_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    previousReporter_ = app::SetErrorReporter([this](const QString& title, const QString& text) {
        // Form1 is tested for null first, so an error reported before the window exists is
        // recorded with WindowVisible false.
        errors_.push_back({title, text, Form1 && Form1->isVisible()});
    });
    modalWatch_.setInterval(50);
    QObject::connect(&modalWatch_, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected modal dialog: " << dialog->windowTitle().toStdString();
            dialog->close();
        }
    });
    modalWatch_.start();
}

void UiTest::TearDown() {
    modalWatch_.stop();
    for (const ReportedError& error : errors_) {
        ADD_FAILURE() << "unexpected error box: " << error.Text.toStdString();
    }
    app::SetErrorReporter(previousReporter_);
    QDir::setCurrent(previousFolder_);
}

void UiTest::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::vector<ReportedError> UiTest::TakeErrors() { return std::exchange(errors_, {}); }

void WindowTest::SetUp() {
    UiTest::SetUp();
    WriteFile(QStringLiteral("uvod.txt"), "\xEF\xBB\xBFÚvod");
    form_ = app::CreateMainForm();
    app::ShowMainForm(*form_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowTest::TearDown() {
    // The form is destroyed before the base teardown, so anything it reports while closing is
    // still recorded and checked.
    form_.reset();
    UiTest::TearDown();
}

void WindowTest::Type(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}
