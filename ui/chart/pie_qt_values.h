#pragma once

// The pie geometry's value types as Qt's, for the drawing code: the same numbers, the same
// inclusive right and bottom edges.

#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "view/pie_geometry/pie_values.h"

namespace ui {

inline pie_geometry::Size ToPieSize(QSize size) { return {size.width(), size.height()}; }
inline QSize ToQSize(pie_geometry::Size size) { return {size.Width, size.Height}; }
inline QPointF ToQPointF(pie_geometry::Point point) { return {point.X, point.Y}; }
inline QLineF ToQLineF(const pie_geometry::Line& line) {
    return {ToQPointF(line.P1), ToQPointF(line.P2)};
}
inline QRect ToQRect(const pie_geometry::Rect& rect) {
    return {QPoint(rect.Left(), rect.Top()), QPoint(rect.Right(), rect.Bottom())};
}

}  // namespace ui
