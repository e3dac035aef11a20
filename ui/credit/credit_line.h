#pragma once

#include <QWidget>

#include "ui/credit/credit_cells.h"
#include "view/credit_banner/credit_banner.h"

class QWindow;

namespace ui {

// The credit line's state and the surface it draws on: its passes (the colour of the current
// one, the generator of the next shade of red) and the cells drawn so far. The surface is a
// mouse-transparent layer under all of the window's controls, as large as its client area, that
// shows the drawn characters until the window repaints there.
class CreditLine : public QWidget {
    Q_OBJECT

public:
    explicit CreditLine(QWidget* window);

    // One tick: draws the character after position `index` of `text` by the window's outer
    // size, in the pass's colour, and returns the position drawn. The character goes opaque in
    // the window's background colour, in "Courier New" at the size and style of the window's
    // font, and updates only its cell. A character that cannot be seen (window hidden or
    // minimised) is not kept; the position still moves on.
    int DrawStep(const credit_banner::CreditLineText& text, int index, QSize outerSize);

    credit_banner::PassColor CurrentPassColor() const { return passes_.CurrentPassColor(); }
    const CreditCells& Cells() const { return cells_; }
    // Lets tests choose the shades of red.
    void SetRandomByteSource(credit_banner::RandomByteSource source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(const credit_banner::CreditStep& step);
    // The window came back on screen without the drawings: the line is gone until the ticks
    // type it again.
    void Wipe();

    credit_banner::CreditPasses passes_;
    CreditCells cells_;
    QWindow* watchedWindow_ = nullptr;
};

}  // namespace ui
