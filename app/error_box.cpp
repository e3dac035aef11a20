/*
 * Turns an error into a message box with the program's title: HandleException takes the
 * exception's message, ReportError adds the title and the box text from error_text, and the result
 * goes to the current reporter. That reporter is a single function-local static. It starts as the
 * modal box, and SetErrorReporter can swap it so that reports are caught instead of blocking.
 */
#include "app/error_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

#include "view/error_text/error_text.h"

namespace app {
namespace {

void ShowErrorBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // The text holds what the user typed or a file's path: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ErrorReporter& CurrentReporter() {
    // Built on first use, so a default reporter exists before anything is swapped in or reported.
    static ErrorReporter reporter = ShowErrorBox;
    return reporter;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
    return QString::fromStdString(error_text::ErrorBoxText(message.toStdString()));
}

QString ProgramTitle(const QString& programFile) {
    return QString::fromStdString(error_text::ProgramTitle(programFile.toStdString()));
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    if (!reporter) reporter = ShowErrorBox;
    // std::exchange stores the new reporter and returns the old one, so a caller can put it back
    // later.
    return std::exchange(CurrentReporter(), std::move(reporter));
}

void ReportError(const QString& message) {
    CurrentReporter()(ProgramTitle(QCoreApplication::applicationFilePath()), ErrorBoxText(message));
}

void HandleException(const std::exception_ptr& error) {
    ReportError(QString::fromStdString(error_text::ErrorMessage(error)));
}

}  // namespace app
