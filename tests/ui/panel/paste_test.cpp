// Pastes into the explanation panel and the number fields through every path the keyboard and
// the context menu offer, with whatever the clipboard may hold, including mime data without any
// format: what an X clipboard that no program owns hands over.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "ui/panel/memo_edit.h"
#include "ui/window/window_fixture.h"

namespace {

const QString Before = QStringLiteral("Dosavadní text");
const QString Pasted = QStringLiteral("Vložený text 42");

struct ClipboardCase {
    const char* Name;
    std::function<QMimeData*()> Make;
    QString Text;  // the plain text a text control takes from it; empty when nothing
};

QMimeData* WithText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

const QString& LargeText() {
    static const QString Large = QStringLiteral("Mzda 1234567890 ").repeated(qsizetype{16} * 1024);
    return Large;
}

std::vector<ClipboardCase> ClipboardCases() {
    return {
        {"nothing", [] { return new QMimeData; }, {}},
        {"text", [] { return WithText(Pasted); }, Pasted},
        {"rich text",
         [] {
             QMimeData* data = WithText(Pasted);
             data->setHtml(QStringLiteral("<b>Vložený</b> text 42"));
             return data;
         },
         Pasted},
        {"html only",
         [] {
             auto* data = new QMimeData;
             data->setHtml(QStringLiteral("<b>Vložený</b> text"));
             return data;
         },
         {}},
        {"image only",
         [] {
             auto* data = new QMimeData;
             QImage image(8, 8, QImage::Format_RGB32);
             image.fill(Qt::red);
             data->setImageData(image);
             return data;
         },
         {}},
        // Qt reads a list of files as the text of their addresses.
        {"files only",
         [] {
             auto* data = new QMimeData;
             data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/mzda.txt"))});
             return data;
         },
         QStringLiteral("file:///tmp/mzda.txt")},
        {"large text", [] { return WithText(LargeText()); }, LargeText()},
    };
}

struct PastePath {
    const char* Name;
    std::function<void(QWidget*)> Paste;
};

// "Vložit", or "Paste" without the translation.
bool IsPasteItem(const QAction* action) {
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    return text == QStringLiteral("Vložit") || text == QStringLiteral("Paste");
}

// A key press and release carrying the text a keyboard gives with it: Ctrl+V comes with the
// control character U+0016, Shift+Insert with none.
void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

// The context menu is built while the clipboard still offers text, so that "Vložit" is enabled;
// the clipboard then changes under the open menu, as when the program that copied ends.
void PasteFromContextMenu(QWidget* control, const std::function<void()>& changeClipboard) {
    QApplication::clipboard()->setMimeData(WithText(QStringLiteral("x")));
    std::unique_ptr<QMenu> menu;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        menu.reset(memo->createStandardContextMenu());
    } else {
        menu.reset(qobject_cast<QLineEdit*>(control)->createStandardContextMenu());
    }
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (IsPasteItem(action)) paste = action;
    }
    if (paste == nullptr) {
        // Only a read-only field offers no "Vložit".
        const auto* field = qobject_cast<QLineEdit*>(control);
        EXPECT_TRUE(field != nullptr && field->isReadOnly());
        return;
    }
    changeClipboard();
    if (paste->isEnabled()) paste->trigger();
}

class PasteTest : public WindowTest {
protected:
    // Runs every path with every clipboard on the control; `expected` gives the control's text
    // after pasting `text` over `Before` with the cursor at its end.
    void CheckEveryPaste(QWidget* control, const std::function<QString()>& read,
                         const std::function<void()>& reset,
                         const std::function<QString(const QString&)>& expected) {
        for (const ClipboardCase& clipboard : ClipboardCases()) {
            const auto fill = [&] { QApplication::clipboard()->setMimeData(clipboard.Make()); };
            const std::vector<PastePath> paths = {
                {"Ctrl+V",
                 [&](QWidget* target) {
                     fill();
                     PressKey(target, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
                 }},
                {"Shift+Insert",
                 [&](QWidget* target) {
                     fill();
                     PressKey(target, Qt::Key_Insert, Qt::ShiftModifier, {});
                 }},
                {"Vložit", [&](QWidget* target) { PasteFromContextMenu(target, fill); }},
            };
            for (const PastePath& path : paths) {
                SCOPED_TRACE(testing::Message() << path.Name << " with " << clipboard.Name);
                reset();
                control->setFocus();
                path.Paste(control);
                const QString actual = read();
                const QString wanted = expected(clipboard.Text);
                EXPECT_TRUE(actual == wanted)
                    << "got " << actual.size() << " characters: " << actual.left(60).toStdString()
                    << "\nwanted " << wanted.size() << ": " << wanted.left(60).toStdString();
            }
        }
    }
};

TEST_F(PasteTest, PanelTakesTextAndIgnoresEverythingElse) {
    QPlainTextEdit* memo = form_->Memo1;
    CheckEveryPaste(
        memo, [memo] { return memo->toPlainText(); },
        [memo] {
            memo->setPlainText(Before);
            memo->moveCursor(QTextCursor::End);
        },
        [](const QString& text) { return Before + text; });
}

TEST_F(PasteTest, InputFieldsTakeTextUpToTheirLength) {
    for (QLineEdit* field : {form_->Edit1, form_->Edit2, form_->Edit14}) {
        SCOPED_TRACE(field->objectName().toStdString());
        CheckEveryPaste(
            field, [field] { return field->text(); },
            [field] {
                field->setText(Before);
                field->end(false);
            },
            [field](const QString& text) { return (Before + text).left(field->maxLength()); });
    }
}

TEST_F(PasteTest, ResultFieldsStayAsTheyAre) {
    for (QLineEdit* field : {form_->Edit3, form_->Edit9, form_->Edit13}) {
        SCOPED_TRACE(field->objectName().toStdString());
        CheckEveryPaste(
            field, [field] { return field->text(); }, [field] { field->setText(Before); },
            [](const QString&) { return Before; });
    }
}

TEST(OffersAnyFormatTest, NeedsDataWithAFormat) {
    const QMimeData empty;
    const std::unique_ptr<QMimeData> text(WithText(Pasted));
    EXPECT_FALSE(ui::OffersAnyFormat(nullptr));
    EXPECT_FALSE(ui::OffersAnyFormat(&empty));
    EXPECT_TRUE(ui::OffersAnyFormat(text.get()));
}

}  // namespace
