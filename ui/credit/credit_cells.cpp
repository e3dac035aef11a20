/*
 * Keeps the drawn credit cells, and the region drawn since the last paint, which lets a paint tell
 * fresh characters from ones the window wipes.
 */
#include "ui/credit/credit_cells.h"

#include <algorithm>

namespace ui {

QColor InkOf(credit_banner::PassColor color, const QColor& windowText) {
    return color.Red ? QColor(*color.Red, 0, 0) : windowText;
}

void CreditCells::Draw(const CreditCell& cell) {
    // A cell hidden entirely under the new one can never show again.
    std::erase_if(cells_, [&](const CreditCell& old) { return cell.Rect.contains(old.Rect); });
    cells_.push_back(cell);
    drawnSinceLastPaint_ += cell.Rect;
}

void CreditCells::BeginPaint(const QRegion& region) {
    // For example, a paint over two cells where only one was just drawn forgets the other cell and
    // keeps the fresh one.
    const QRegion repaintedForOtherReasons = region.subtracted(drawnSinceLastPaint_);
    std::erase_if(cells_, [&](const CreditCell& cell) {
        return repaintedForOtherReasons.intersects(cell.Rect);
    });
    drawnSinceLastPaint_ -= region;
}

void CreditCells::WipeAtNextPaint() { drawnSinceLastPaint_ = QRegion(); }

void CreditCells::Clear() {
    cells_.clear();
    drawnSinceLastPaint_ = QRegion();
}

}  // namespace ui
