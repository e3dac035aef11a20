#include "ui/credit/credit_line.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <utility>

namespace ui {

CreditLine::CreditLine(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("CreditLine"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
}

void CreditLine::SetRandomByteSource(credit_banner::RandomByteSource source) {
    passes_.SetRandomByteSource(std::move(source));
}

int CreditLine::DrawStep(const credit_banner::CreditLineText& text, int index, QSize outerSize) {
    const credit_banner::CreditStep step =
        passes_.Next(text, index, outerSize.width(), outerSize.height());
    Draw(step);
    return step.Index;
}

void CreditLine::Draw(const credit_banner::CreditStep& step) {
    if (!isVisible() || window()->isMinimized()) return;

    QFont font = parentWidget()->font();
    font.setFamilies({QStringLiteral("Courier New")});
    const QChar character(step.Character);
    const QFontMetrics metrics(font);
    const QPalette& palette = parentWidget()->palette();
    const CreditCell cell{
        .Rect = QRect(step.X, step.Y, metrics.horizontalAdvance(character), metrics.height()),
        .Character = character,
        .Ink = InkOf(step.Color, palette.color(QPalette::WindowText)),
        .Background = palette.color(QPalette::Window),
        .Font = font,
    };
    cells_.Draw(cell);
    update(cell.Rect);
}

void CreditLine::Wipe() {
    if (cells_.Cells().empty()) return;
    cells_.Clear();
    update();
}

bool CreditLine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == parentWidget()) {
        // The layer follows the window's client area, and a resize repaints all of it.
        if (type == QEvent::Resize) {
            cells_.WipeAtNextPaint();
            setGeometry(parentWidget()->rect());
        }
        // A restore after minimising shows the window as the toolkit keeps it, drawings and
        // all; a window drawn on directly would come back without them.
        if (type == QEvent::WindowStateChange &&
            (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) &&
            !parentWidget()->isMinimized()) {
            Wipe();
        }
        // The native window exists from the first show; from then on its exposures count too.
        if (type == QEvent::Show && !watchedWindow_ && parentWidget()->windowHandle()) {
            watchedWindow_ = parentWidget()->windowHandle();
            watchedWindow_->installEventFilter(this);
        }
    } else if (watched == watchedWindow_ && type == QEvent::Expose &&
               !watchedWindow_->isExposed()) {
        // Unmapped (minimised, hidden, moved to another desktop): what comes back is wiped.
        Wipe();
    }
    return QWidget::eventFilter(watched, event);
}

void CreditLine::paintEvent(QPaintEvent* event) {
    cells_.BeginPaint(event->region());
    QPainter painter(this);
    for (const CreditCell& cell : cells_.Cells()) {
        if (!event->region().intersects(cell.Rect)) continue;
        painter.fillRect(cell.Rect, cell.Background);
        painter.setFont(cell.Font);
        painter.setPen(cell.Ink);
        painter.drawText(cell.Rect.topLeft() + QPoint(0, QFontMetrics(cell.Font).ascent()),
                         QString(cell.Character));
    }
}

}  // namespace ui
