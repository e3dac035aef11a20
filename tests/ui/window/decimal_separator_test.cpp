#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "ui/chart/wage_chart.h"
#include "ui/window/window_fixture.h"

namespace {

using DecimalSeparatorTest = WindowTest;

// Runs once as the environment has it and once more under a Czech locale (see CMakeLists.txt).
TEST_F(DecimalSeparatorTest, FieldsReadAndWriteTheUsersSeparator) {
    const QString point = QLocale::system().decimalPoint();
    const QString separator = point.isEmpty() ? QStringLiteral(".") : point.left(1);
    EXPECT_EQ(QString(QChar(DecimalSeparator())), separator);

    // A gross wage with half a crown keeps it in the net wage.
    form_->Edit1->setText(QStringLiteral("10000") + separator + QStringLiteral("5"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);

    EXPECT_EQ(form_->Edit9->text(), QStringLiteral("8898") + separator + QStringLiteral("5"));
    // The chart's description for screen readers writes its values as the fields do.
    EXPECT_TRUE(form_->Edit12->text().contains(separator)) << form_->Edit12->text().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->Chart1)->text(QAccessible::Description),
              QStringLiteral("Mzda %1, Soc. %2, Zdrav. %3, Daň %4")
                  .arg(form_->Edit12->text(), form_->Edit7->text(), form_->Edit8->text(),
                       form_->Edit6->text()));
}

// The platform reports a change of the user's regional settings to the application; the window
// reads its separator again when the change reaches it, which has to happen exactly once.
TEST_F(DecimalSeparatorTest, ARegionalSettingsChangeReachesTheWindowOnce) {
    class LocaleChanges : public QObject {
    public:
        int Count = 0;

    protected:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::LocaleChange) ++Count;
            return false;
        }
    } changes;
    form_->installEventFilter(&changes);
    QEvent changed(QEvent::LocaleChange);
    QApplication::sendEvent(QApplication::instance(), &changed);
    form_->removeEventFilter(&changes);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(QString(QChar(DecimalSeparator())), QLocale::system().decimalPoint().left(1));
}

}  // namespace
