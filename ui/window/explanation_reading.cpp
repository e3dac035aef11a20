#include "ui/window/explanation_reading.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <utility>

namespace ui {

namespace {

// The control that Tab (or Shift+Tab) moves to from `from` in its window's tab order.
QWidget* TabNeighbour(QWidget* from, bool forward) {
    for (QWidget* next = from;;) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next == from) return nullptr;
        if (next->window() == from->window() && (next->focusPolicy() & Qt::TabFocus) &&
            next->isVisible() && next->isEnabled()) {
            return next;
        }
    }
}

}  // namespace

ExplanationReading::ExplanationReading(QPlainTextEdit* panel) : QObject(panel), panel_(panel) {
    panel->setAccessibleDescription(QString::fromUtf8(PanelKeyHint));
    panel->installEventFilter(this);
}

void ExplanationReading::Enter(QWidget* from, QWidget* pressed) {
    // A message box keeps the focus where the user left it.
    if (QApplication::activeModalWidget() != nullptr) return;
    if (from != nullptr && from != panel_) returnTo_ = from;
    keyHeld_ = true;
    if (panel_->hasFocus() && pressed != nullptr && pressed != panel_) {
        // Pressed from inside the panel: a screen reader announces no move to where the focus
        // already is, and drops a move that the next one follows before it got to it. So the
        // focus steps out to the pressed control now and comes back a moment later, by when
        // the new text is in place.
        steppedOut_ = pressed;
        pressedFrom_ = from;
        pressed->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(StepBackDelayMs, this, [this] {
            QWidget* const out = std::exchange(steppedOut_, nullptr);
            if (out != nullptr && out->hasFocus() && QApplication::activeModalWidget() == nullptr) {
                panel_->moveCursor(QTextCursor::Start);
                panel_->setFocus(Qt::OtherFocusReason);
            }
        });
        return;
    }
    panel_->setFocus(Qt::OtherFocusReason);
    panel_->moveCursor(QTextCursor::Start);
}

void ExplanationReading::GoBack() {
    QWidget* const out = std::exchange(steppedOut_, nullptr);
    if (out != nullptr && out->hasFocus()) {
        // Stepped out of the panel: back to where the press came from, the panel or the field.
        if (pressedFrom_) pressedFrom_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (returnTo_ && panel_->hasFocus()) returnTo_->setFocus(Qt::OtherFocusReason);
}

bool ExplanationReading::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Reached by the user's own move, the panel is a stop of its own in the tab order.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            returnTo_ = nullptr;
        }
    } else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (keyHeld_ && key->isAutoRepeat()) return true;
        keyHeld_ = false;
    }
    if (event->type() == QEvent::KeyPress && returnTo_ && returnTo_->isVisible() &&
        returnTo_->isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            returnTo_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Tab and Shift+Tab go on from where the user came from, as if they had stayed there.
        const bool forward = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
        const bool backward = key->key() == Qt::Key_Backtab ||
                              (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
        if (forward || backward) {
            QWidget* next = TabNeighbour(returnTo_, forward);
            returnTo_ = nullptr;
            // Next to the field in the order, the panel is where that key leads; it keeps the
            // focus, now as an ordinary stop.
            if (next != nullptr && next != panel_) {
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            if (next != nullptr) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
