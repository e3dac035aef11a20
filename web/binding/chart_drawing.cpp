#include "web/binding/chart_drawing.h"

// Placeholder until the chart's layout is free of Qt.
namespace web {

ChartDrawing DrawEmptyChart(const TextWidth& textWidth) {
    return {193, 159, u"Graf rozdělení mzdy", {0, 4, 193, 13}, {0, 0, 0, 0}, {}, u""};
    (void)textWidth;
}

ChartDrawing DrawWageChart(const wage::WageBreakdown&, char16_t, const TextWidth& textWidth) {
    return DrawEmptyChart(textWidth);
}

}  // namespace web
