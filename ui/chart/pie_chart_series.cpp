/*
 * Holds the pie's points and emits Changed after every Clear and every Append.
 */
#include "ui/chart/pie_chart_series.h"

#include "view/chart_model/chart_model.h"

namespace ui {

PieSeries::PieSeries(QObject* parent) : QObject(parent) {}

void PieSeries::Clear() {
    points_.clear();
    emit Changed();
}

void PieSeries::Append(double value, const QString& label, const QColor& color) {
    points_.push_back({value, label, color});
    emit Changed();
}

QColor PieSeries::SliceColor(std::size_t index) const {
    const QColor& own = points_.at(index).Color;
    // An invalid colour, as AutoColor is, falls back to the palette entry at the point's position;
    // at() throws for an index past the end.
    return own.isValid() ? own : QColor(QRgb{chart_model::PaletteColor(index)});
}

}  // namespace ui
