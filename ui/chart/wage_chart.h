#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "view/pie_geometry/pie_chart_geometry.h"

namespace ui {

class PieSeries;

// A small flat pie chart with a title and a labelled mark for every point, drawn by hand.
// Changing the series only schedules a repaint, so a refill is never seen half done.
class WageChart : public QWidget {
    Q_OBJECT

public:
    explicit WageChart(QWidget* parent = nullptr);

    PieSeries* Series() const { return series_; }

    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // How a point's value is written in the chart's description for screen readers, which lists
    // every slice as its label and value ("Mzda 13400, Soc. 451, ...") after each change.
    using ValueText = std::function<QString(double)>;
    void SetValueText(ValueText valueText);

    // Where the title, pie and marks go at the chart's current size and contents.
    pie_geometry::PieChartLayout CurrentLayout() const;

    // Whether the latest click came from the mouse, rather than from the accessible action.
    bool ClickedByMouse() const { return byMouse_; }

signals:
    // A mouse click anywhere on the chart, with or without slices, or its accessible "Press".
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Describe();
    void PaintFrame(QPainter& painter) const;
    void PaintSlices(QPainter& painter, const pie_geometry::PieChartLayout& layout) const;
    void PaintMarks(QPainter& painter, const pie_geometry::PieChartLayout& layout) const;

    PieSeries* series_;
    QString title_;
    ValueText valueText_;
    bool pressed_ = false;
    bool byMouse_ = false;
};

}  // namespace ui
