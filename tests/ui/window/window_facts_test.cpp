// The facts the tests outside the program drive the window by (the build's window_facts.json, which
// the writer below gives for the end-to-end layer, the soak test, the Windows installer check and
// the page's tests) against the window itself, so that those tests never click or look where the
// window no longer is.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <cstddef>
#include <string>

#include "ui/chart/wage_chart.h"
#include "ui/window/result_fields.h"
#include "ui/window/window_fixture.h"
#include "view/form_design/form_writer.h"
#include "view/panel_text/panel_text_file.h"

namespace {

// Builds the facts from form_design::Design as the build writes them and parses them. On a parse
// error it records a failure and still returns the document's object, which is then empty, so each
// lookup gives an undefined value.
QJsonObject ReadFacts() {
    const std::string facts = form_design::WindowFacts(form_design::Design);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(facts.data(), static_cast<qsizetype>(facts.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        ADD_FAILURE() << "the facts are no JSON: " << error.errorString().toStdString();
    }
    return document.object();
}

// "left, top, width, height", so that a failure shows both places readably.
std::string PlaceText(const QRect& place) {
    // Both kinds of place go through this one format, so a mismatch reads as two comparable lists
    // of four numbers.
    return QStringLiteral("%1, %2, %3, %4")
        .arg(place.left())
        .arg(place.top())
        .arg(place.width())
        .arg(place.height())
        .toStdString();
}

std::string PlaceText(const QJsonValue& place) {
    // The entry holds left, top, width and height in that order; a missing number reads as 0.
    const QJsonArray numbers = place.toArray();
    return PlaceText(QRect(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(),
                           numbers.at(3).toInt()));
}

// An absent key gives an undefined value, whose text is empty.
QJsonValue Get(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key));
}

std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

class WindowFactsTest : public WindowTest {
protected:
    // The control the entry names, with its accessible name and place as the entry says.
    QWidget* CheckControl(const QJsonObject& entry) const {
        const QString objectName = Get(entry, "object").toString();
        SCOPED_TRACE(objectName.toStdString());
        auto* control = form_->findChild<QWidget*>(objectName);
        if (!control) {
            // Returns null after recording the failure, so a caller comparing the result with an
            // expected widget fails as well.
            ADD_FAILURE() << "the window has no control " << objectName.toStdString();
            return nullptr;
        }
        EXPECT_EQ(control->accessibleName().toStdString(), Text(Get(entry, "name")));
        EXPECT_EQ(PlaceText(control->geometry()), PlaceText(Get(entry, "place")));
        // Only entries with a text key are checked for text, and then the control must be a
        // QLineEdit.
        if (entry.contains(QLatin1String("text"))) {
            const auto* field = qobject_cast<const QLineEdit*>(control);
            EXPECT_NE(field, nullptr) << "only an input has an initial text";
            if (field) {
                EXPECT_EQ(field->text().toStdString(), Text(Get(entry, "text")));
            }
        }
        return control;
    }

    // Parsed anew for each test, since each test constructs its own fixture.
    const QJsonObject facts_ = ReadFacts();
};

TEST_F(WindowFactsTest, CaptionAndPanelCapacityAreTheWindows) {
    EXPECT_EQ(form_->windowTitle().toStdString(), Text(Get(facts_, "caption")));
    // JSON numbers read back as doubles, so the capacity is compared as a double.
    EXPECT_EQ(Get(facts_, "panel_file_capacity").toDouble(),
              static_cast<double>(panel_text::PanelFileCapacity));
}

TEST_F(WindowFactsTest, EveryControlHasItsNameAndPlaceAndOnlyTheChartExplainsAFile) {
    const QJsonArray controls = Get(facts_, "controls").toArray();
    ASSERT_FALSE(controls.isEmpty());
    for (const QJsonValue value : controls) {
        const QJsonObject entry = value.toObject();
        QWidget* control = CheckControl(entry);
        // The chart is the one control whose entry may name a file stem.
        if (control == static_cast<QWidget*>(form_->Chart1)) {
            EXPECT_EQ(Text(Get(entry, "stem")), std::string(ui::ChartFigure.FileStem));
        } else {
            EXPECT_FALSE(entry.contains(QLatin1String("stem"))) << Text(Get(entry, "object"));
        }
    }
}

TEST_F(WindowFactsTest, FiguresAreTheResultFieldsInFigureOrderWithTheirFiles) {
    const QJsonArray figures = Get(facts_, "figures").toArray();
    // One figure entry per row of the result field table, in the same order.
    ASSERT_EQ(static_cast<std::size_t>(figures.size()), ui::ResultFieldTable.size());
    for (std::size_t i = 0; i < ui::ResultFieldTable.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject entry = figures.at(static_cast<qsizetype>(i)).toObject();
        const ui::ResultFieldRow& row = ui::ResultFieldTable[i];
        // The row names its field as a member pointer, applied here to the window. CheckControl
        // returning that same widget shows that the entry names it.
        EXPECT_EQ(CheckControl(entry), form_.get()->*row.Field);
        EXPECT_EQ(Text(Get(entry, "stem")), std::string(row.FileStem));
    }
}

TEST_F(WindowFactsTest, DefaultResultsAreWhatTheInitialInputsGive) {
    const QJsonArray expected = Get(facts_, "default_results").toArray();
    ASSERT_EQ(static_cast<std::size_t>(expected.size()), ui::ResultFieldTable.size());

    // Calculates with the inputs the window opens with; the facts' default results must then match
    // field by field.
    form_->Button1->click();

    for (std::size_t i = 0; i < ui::ResultFieldTable.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((form_.get()->*ui::ResultFieldTable[i].Field)->text().toStdString(),
                  Text(expected.at(static_cast<qsizetype>(i))));
    }
}

}  // namespace
