/*
 * Two event filters for the window's fields. One refuses typed or composed text that the
 * digits-only rule rejects, with a beep. The other turns a left click released inside the widget,
 * an unrepeated Enter or Space, or a PressAction press into one Clicked signal, and records
 * whether the mouse made it.
 */
#include "ui/window/field_events.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "ui/window/press_action.h"
#include "view/field_typing/field_typing.h"

namespace ui {

DigitsOnlyTyping::DigitsOnlyTyping(QWidget* field) : QObject(field) {
    field->installEventFilter(this);
}

bool DigitsOnlyTyping::eventFilter(QObject* watched, QEvent* event) {
    QString typed;
    if (event->type() == QEvent::KeyPress) {
        typed = static_cast<QKeyEvent*>(event)->text();
    } else if (event->type() == QEvent::InputMethod) {
        typed = static_cast<QInputMethodEvent*>(event)->commitString();
    }
    // Events without text, such as navigation keys and mouse events, pass on untouched.
    if (!typed.isEmpty() && field_typing::RefusedInDigitsOnlyField(typed.toStdU16String())) {
        QApplication::beep();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Enter (either key) or Space, without Shift, Ctrl, Alt or Meta: what presses a focused button.
bool IsClickKey(const QKeyEvent& key) {
    const bool clickKey =
        key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
    return clickKey && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

ClickSource::ClickSource(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
    connect(new PressAction(widget), &PressAction::Pressed, this, [this] {
        byMouse_ = false;
        emit Clicked();
    });
}

bool ClickSource::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Only a left press arms the release; a release with no armed press goes to the widget
            // as usual.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !pressed_) break;
            pressed_ = false;
            // Measured in widget coordinates before the widget handles the release; a release
            // outside clicks nothing, as on a button.
            const bool inside =
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            // The field finishes its own release handling first, so a click handler that fails
            // leaves no half-done mouse state behind.
            watched->event(event);
            if (inside) {
                byMouse_ = true;
                emit Clicked();
            }
            // The release has been delivered above already, so it is consumed to keep the widget
            // from getting it twice.
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!IsClickKey(*key)) break;
            // A held key clicks once.
            if (!key->isAutoRepeat()) {
                byMouse_ = false;
                emit Clicked();
            }
            // Repeats are swallowed too, so a held key neither clicks again nor types.
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
