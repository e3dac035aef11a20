// How assistive technology reads the program's line edits: as Qt reads a plain QLineEdit with
// the same text, but with one run of text attributes over the whole text, and each character's
// box where the field draws it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <memory>

#include "ui/window/field_events.h"
#include "ui/window/press_action.h"
#include "ui/window/unit1.h"
#include "ui/window/window_fixture.h"

namespace {

constexpr const char* Texts[] = {"", "0", "1117", "13400", "8899,5", "12 345"};

struct Fields {
    QLineEdit Qts;     // read as Qt reads any line edit
    QLineEdit Ours;    // read as the program reads its inputs
    QLineEdit Result;  // and a result field, which has the press action too

    explicit Fields(const char* text) {
        for (QLineEdit* field : {&Qts, &Ours, &Result}) {
            field->setText(QString::fromUtf8(text));
            field->resize(121, 21);
        }
        ui::ReadAsProgramField(&Ours);
        Result.setReadOnly(true);
        Qts.setReadOnly(true);  // the result field's stock twin
        new ui::ClickSource(&Result);
    }
};

QAccessibleTextInterface* TextOf(QLineEdit& field) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    return accessible != nullptr ? accessible->textInterface() : nullptr;
}

// Every offset a screen reader asks about: the caret (-2), each character and the end.
std::vector<int> OffsetsOf(const QString& text) {
    std::vector<int> offsets{-2};
    for (int offset = 0; offset <= text.size(); ++offset) offsets.push_back(offset);
    return offsets;
}

// A screen reader builds the spoken line from attribute runs. Qt answers every offset with an
// empty run, so the run at the end of "13400" starts and ends at 5 and the line ends at "1340".
TEST(FieldInterface, OneAttributeRunOverTheWholeText) {
    for (const char* text : Texts) {
        Fields fields(text);
        const int length = static_cast<int>(fields.Ours.text().size());
        for (const int offset : OffsetsOf(fields.Ours.text())) {
            SCOPED_TRACE(testing::Message() << '"' << text << "\" at " << offset);
            for (QLineEdit* field : {&fields.Ours, &fields.Result}) {
                int start = -1;
                int end = -1;
                EXPECT_EQ(TextOf(*field)->attributes(offset, &start, &end), QString());
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, length);
            }
            int start = -1;
            int end = -1;
            TextOf(fields.Qts)->attributes(offset, &start, &end);
            EXPECT_EQ(end - start, 0) << "Qt's own answer is an empty run";
        }
    }
}

// Qt's own search for the word or sentence at the very end of a text that ends one never ends
// (it looks for a boundary after the last one); there the text is empty.
bool AtTheEndOfAWord(const QLineEdit& field, int offset, QAccessible::TextBoundaryType boundary) {
    const int at = offset == -2 ? field.cursorPosition() : offset;
    const QString text = field.text();
    return !text.isEmpty() && at == text.size() &&
           (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary) &&
           text.back().isLetterOrNumber();
}

// Where Qt's answer is right, ours is the same: the text around any offset, the caret's too.
TEST(FieldInterface, TextAroundAnOffsetAsQtReadsIt) {
    const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const char* text : Texts) {
        Fields fields(text);
        for (const int caret : {0, static_cast<int>(fields.Qts.text().size())}) {
            for (QLineEdit* field : {&fields.Qts, &fields.Ours, &fields.Result}) {
                field->setCursorPosition(caret);
            }
            for (const int offset : OffsetsOf(fields.Qts.text())) {
                for (const QAccessible::TextBoundaryType boundary : boundaries) {
                    SCOPED_TRACE(testing::Message()
                                 << '"' << text << "\" caret " << caret << " offset " << offset
                                 << " boundary " << boundary);
                    QAccessibleTextInterface* qts = TextOf(fields.Qts);
                    const bool qtHangs = AtTheEndOfAWord(fields.Qts, offset, boundary);
                    for (QLineEdit* field : {&fields.Ours, &fields.Result}) {
                        QAccessibleTextInterface* ours = TextOf(*field);
                        int qtStart = 0, qtEnd = 0, start = 0, end = 0;
                        const QString at = ours->textAtOffset(offset, boundary, &start, &end);
                        if (qtHangs) {
                            // Nothing at the end.
                            const int length = static_cast<int>(field->text().size());
                            EXPECT_EQ(at, QString());
                            EXPECT_EQ(std::make_pair(start, end), std::make_pair(length, length));
                        } else {
                            EXPECT_EQ(at, qts->textAtOffset(offset, boundary, &qtStart, &qtEnd));
                            EXPECT_EQ(std::make_pair(start, end), std::make_pair(qtStart, qtEnd));
                        }
                        EXPECT_EQ(ours->textBeforeOffset(offset, boundary, &start, &end),
                                  qts->textBeforeOffset(offset, boundary, &qtStart, &qtEnd));
                        EXPECT_EQ(std::make_pair(start, end), std::make_pair(qtStart, qtEnd));
                        EXPECT_EQ(ours->textAfterOffset(offset, boundary, &start, &end),
                                  qts->textAfterOffset(offset, boundary, &qtStart, &qtEnd));
                        EXPECT_EQ(std::make_pair(start, end), std::make_pair(qtStart, qtEnd));
                    }
                }
            }
        }
    }
}

// The rest of what a screen reader asks is Qt's answer too.
TEST(FieldInterface, RoleTextStateAndSelectionAsQtReadsThem) {
    for (const char* text : Texts) {
        SCOPED_TRACE(text);
        Fields fields(text);
        fields.Qts.setSelection(0, 2);
        fields.Ours.setSelection(0, 2);
        fields.Qts.setReadOnly(false);
        QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(&fields.Qts);
        QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(&fields.Ours);
        EXPECT_EQ(ours->role(), qts->role());
        EXPECT_EQ(ours->text(QAccessible::Value), qts->text(QAccessible::Value));
        EXPECT_EQ(ours->state().editable, qts->state().editable);
        EXPECT_EQ(ours->state().readOnly, qts->state().readOnly);
        EXPECT_EQ(ours->state().selectableText, qts->state().selectableText);
        EXPECT_EQ(ours->textInterface()->characterCount(), qts->textInterface()->characterCount());
        EXPECT_EQ(ours->textInterface()->selectionCount(), qts->textInterface()->selectionCount());
        EXPECT_EQ(ours->textInterface()->cursorPosition(), qts->textInterface()->cursorPosition());
        EXPECT_EQ(ours->textInterface()->text(0, 3), qts->textInterface()->text(0, 3));
        EXPECT_EQ(ours->editableTextInterface() != nullptr,
                  qts->editableTextInterface() != nullptr);
    }
}

// Where the field itself draws its text: each character's box holds ink of that character, and
// all the text's ink lies in the boxes.
TEST(FieldInterface, CharacterBoxesCoverWhatTheFieldDraws) {
    for (const char* text : Texts) {
        SCOPED_TRACE(text);
        Fields fields(text);
        for (QLineEdit* field : {&fields.Ours, &fields.Result}) {
            field->setAlignment(field == &fields.Result ? Qt::AlignRight : Qt::AlignLeft);
            const QImage drawn = field->grab().toImage();
            ASSERT_EQ(drawn.size(), field->size());
            QAccessibleTextInterface* accessible = TextOf(*field);
            const QPoint origin = field->mapToGlobal(QPoint(0, 0));
            QRegion boxes;
            for (int offset = 0; offset < accessible->characterCount(); ++offset) {
                SCOPED_TRACE(offset);
                const QRect box = accessible->characterRect(offset).translated(-origin);
                ASSERT_TRUE(field->rect().contains(box));
                boxes += box;
                // A space has no ink of its own, though a neighbour's may reach into its box (as
                // Windows' faces draw "12 345").
                if (field->text().at(offset).isSpace()) continue;
                bool inked = false;
                for (int y = box.top(); y <= box.bottom() && !inked; ++y) {
                    for (int x = box.left(); x <= box.right() && !inked; ++x) {
                        inked = qGray(drawn.pixel(x, y)) < 128;
                    }
                }
                EXPECT_TRUE(inked);
            }
            EXPECT_EQ(accessible->characterRect(accessible->characterCount()), QRect());
            // The text's ink: dark pixels away from the frame.
            const QRect inside = field->rect().adjusted(3, 3, -3, -3);
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (qGray(drawn.pixel(x, y)) < 128) {
                        EXPECT_TRUE(boxes.contains(QPoint(x, y))) << x << "," << y;
                    }
                }
            }
        }
    }
}

using WindowFieldInterface = WindowTest;

// Every line edit of the window, the three inputs and the eleven results, is read this way.
TEST_F(WindowFieldInterface, EveryFieldOfTheWindow) {
    form_->Button1Click(form_->Button1);
    const QList<QLineEdit*> fields = form_->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 14);
    for (QLineEdit* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        ASSERT_FALSE(field->text().isEmpty());
        int start = -1;
        int end = -1;
        TextOf(*field)->attributes(-2, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, int(field->text().size())));
    }
}

}  // namespace
