/*
 * Draws the wage pie chart widget by hand. Each paint measures the title and labels in the
 * widget's font, gets the layout from pie_geometry::LayoutPieChart, and paints the frame, title,
 * slices, callouts and marks in that order. A change to the series only schedules a repaint and
 * rebuilds the screen-reader description. A left press and release inside the widget, or the
 * accessible Press action, emits Clicked and records which of the two it was.
 */
#include "ui/chart/wage_chart.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <string>
#include <utility>
#include <vector>

#include "ui/chart/pie_chart_series.h"
#include "ui/chart/pie_qt_values.h"
#include "ui/window/press_action.h"
#include "view/chart_model/chart_model.h"
#include "view/form_design/form_design.h"

namespace ui {

namespace {

// A QColor built from a QRgb ignores the alpha byte and is always opaque.
QColor ColorOf(chart_model::Rgb rgb) { return QColor(QRgb{rgb}); }

const QColor TitleColor = ColorOf(chart_model::TitleColor);
const QColor CalloutColor = ColorOf(chart_model::CalloutColor);
const QColor MarkShadowColor = ColorOf(chart_model::MarkShadowColor);
const QColor OutlineColor = ColorOf(chart_model::OutlineColor);

// The title and the marks use the design's chart font, as the page's layout measures it.
QFont ChartFont() {
    const form_design::Font& design = form_design::Design.ChartFont;
    QFont font(
        QString::fromUtf8(design.Family.data(), static_cast<qsizetype>(design.Family.size())));
    font.setStyleHint(QFont::SansSerif);
    // A pixel size keeps the text the same number of pixels high whatever the screen density.
    font.setPixelSize(design.PixelSize);
    return font;
}

pie_geometry::Size TextExtent(const QFontMetrics& metrics, const QString& text) {
    // The height is the font's line height, the same for every text, so only the width depends on
    // the words.
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// QPainter paints a rectangle's outline one pixel beyond its right and bottom edges.
QRect OutlineOf(const QRect& box) { return box.adjusted(0, 0, -1, -1); }

}  // namespace

WageChart::WageChart(QWidget* parent) : QWidget(parent), series_(new PieSeries(this)) {
    setFont(ChartFont());
    // qOverload<> picks the argument-less update(), which only schedules a repaint, so several
    // Changed signals before it runs still give one paint.
    connect(series_, &PieSeries::Changed, this, qOverload<>(&QWidget::update));
    connect(series_, &PieSeries::Changed, this, &WageChart::Describe);
    // The chart takes no focus; a screen reader reaches its click through the "Press" action.
    connect(new PressAction(this), &PressAction::Pressed, this, [this] {
        // This is set before the signal so that a slot asking ClickedByMouse sees where this click
        // came from.
        byMouse_ = false;
        emit Clicked();
    });
}

void WageChart::SetValueText(ValueText valueText) {
    valueText_ = std::move(valueText);
    Describe();
}

void WageChart::Describe() {
    std::vector<std::string> labels;
    for (const PieSeries::Point& point : series_->Points())
        labels.push_back(point.Label.toStdString());
    std::vector<chart_model::ChartPoint> points;
    for (std::size_t i = 0; i < labels.size(); ++i)
        points.push_back({series_->Points()[i].Value, labels[i]});
    const auto valueText = [this](double value) {
        // Without a ValueText, QString::number's default format is used: 13400 becomes "13400",
        // but 1234567 becomes "1.23457e+06".
        return (valueText_ ? valueText_(value) : QString::number(value)).toStdString();
    };
    setAccessibleDescription(QString::fromStdString(chart_model::DescribeChart(points, valueText)));
}

void WageChart::SetTitle(const QString& title) {
    title_ = title;
    update();
}

pie_geometry::PieChartLayout WageChart::CurrentLayout() const {
    // The widget's font is the chart font set in the constructor, the same font the painting code
    // draws with.
    const QFontMetrics metrics(font());
    std::vector<pie_geometry::PiePointInput> inputs;
    for (const PieSeries::Point& point : series_->Points())
        inputs.push_back({point.Value, TextExtent(metrics, point.Label)});
    return pie_geometry::LayoutPieChart(ToPieSize(size()), TextExtent(metrics, title_), inputs);
}

void WageChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The layout is computed once, so the slices, callouts and marks of this paint all agree.
    const pie_geometry::PieChartLayout layout = CurrentLayout();
    PaintFrame(painter);
    painter.setPen(TitleColor);
    painter.drawText(ToQRect(layout.TitleBox), Qt::AlignCenter, title_);
    PaintSlices(painter, layout);
    // Marks come last so they cover any wedge or callout beneath them.
    PaintMarks(painter, layout);
}

// The button-face background with a raised bevel one pixel wide.
void WageChart::PaintFrame(QPainter& painter) const {
    const QRect all = rect();
    painter.fillRect(all, palette().color(QPalette::Button));
    // Light top and left edges with dark bottom and right ones make the frame look raised.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(all.topLeft(), all.topRight());
    painter.drawLine(all.topLeft(), all.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(all.bottomLeft(), all.bottomRight());
    painter.drawLine(all.topRight(), all.bottomRight());
}

void WageChart::PaintSlices(QPainter& painter, const pie_geometry::PieChartLayout& layout) const {
    painter.setPen(QPen(OutlineColor, 1));
    for (std::size_t i = 0; i < layout.Slices.size(); ++i) {
        const pie_geometry::PieSliceLayout& slice = layout.Slices[i];
        // A slice too thin to show is skipped here but still gets its callout and its mark.
        if (!slice.WedgeDrawn) continue;
        painter.setBrush(series_->SliceColor(i));
        if (slice.SpanDegrees() >= 360.0) {
            painter.drawEllipse(ToQRect(layout.PieBox));
        } else {
            // QPainter takes angles in sixteenths of a degree.
            painter.drawPie(ToQRect(layout.PieBox), qRound(slice.StartDegrees * 16),
                            qRound(slice.SpanDegrees() * 16));
        }
    }
    // Callouts are drawn after every wedge so that no later wedge covers them.
    painter.setPen(QPen(CalloutColor, 1));
    for (const pie_geometry::PieSliceLayout& slice : layout.Slices)
        painter.drawLine(ToQLineF(slice.Callout));
}

void WageChart::PaintMarks(QPainter& painter, const pie_geometry::PieChartLayout& layout) const {
    const std::vector<PieSeries::Point>& points = series_->Points();
    for (std::size_t i = 0; i < layout.Slices.size(); ++i) {
        const QRect box = ToQRect(layout.Slices[i].MarkBox);
        // The shadow is the box shifted down and right. It is filled before the box, so only its
        // lower and right edges stay visible.
        painter.fillRect(
            box.translated(pie_geometry::MarkShadowWidth, pie_geometry::MarkShadowWidth),
            MarkShadowColor);
        painter.setPen(QPen(OutlineColor, 1));
        painter.setBrush(palette().color(QPalette::ToolTipBase));
        painter.drawRect(OutlineOf(box));
        // points[i] matches slice i because CurrentLayout builds the layout from this same series,
        // in the same order.
        painter.drawText(box, Qt::AlignCenter, points[i].Label);
    }
}

void WageChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void WageChart::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both a press and a release of the left button. Any left release disarms the
    // press, and releasing outside the widget cancels the click.
    const bool click = event->button() == Qt::LeftButton && pressed_;
    if (event->button() == Qt::LeftButton) pressed_ = false;
    event->accept();
    if (click && rect().contains(event->position().toPoint())) {
        byMouse_ = true;
        emit Clicked();
    }
}

}  // namespace ui
