#include "ui/window/press_action.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

namespace {

// A widget whose accessible interface offers "Press" before the widget's own actions.
class PressableWidget : public QAccessibleWidget {
public:
    PressableWidget(QWidget* widget, PressAction* press, QAccessible::Role role)
        : QAccessibleWidget(widget, role), press_(press) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    // Qt reads a widget's tooltip as its description when it has none of its own; a widget with
    // both is described by both, the tooltip first.
    QString text(QAccessible::Text kind) const override {
        QString own = QAccessibleWidget::text(kind);
        const QString tip = widget()->toolTip();
        if (kind != QAccessible::Description || tip.isEmpty() || own == tip) return own;
        const bool closed = tip.endsWith(u'.') || tip.endsWith(u'!') || tip.endsWith(u'?');
        return tip + (closed ? QStringLiteral(" ") : QStringLiteral(". ")) + own;
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
        } else if (widget()->isEnabled() && press_) {
            press_->Press();
        }
    }

private:
    QPointer<PressAction> press_;
};

// A read-only line edit with "Press", read by screen readers as Qt reads any line edit: an
// editable-text role, the shown text as its value and its text interface.
class PressableLineEdit : public PressableWidget, public QAccessibleTextInterface {
public:
    PressableLineEdit(QLineEdit* field, PressAction* press)
        : PressableWidget(field, press, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && Field()->echoMode() == QLineEdit::Normal) {
            return Field()->text();
        }
        return PressableWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = PressableWidget::state();
        if (Field()->isReadOnly()) {
            state.readOnly = true;
        } else {
            state.editable = true;
        }
        state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return PressableWidget::interface_cast(type);
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset || Field()->echoMode() != QLineEdit::Normal) return {};
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }

    // Where the character is drawn, on the screen, for text that starts at the left and fits.
    QRect characterRect(int offset) const override {
        const QString shown = text(offset, offset + 1);
        if (offset < 0 || shown.isEmpty()) return {};
        QStyleOptionFrame option;
        option.initFrom(Field());
        option.lineWidth = Field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option);
        const QRect area = Field()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, Field())
                               .marginsRemoved(Field()->textMargins());
        const QFontMetrics metrics(Field()->font());
        // A line edit leaves two pixels of its own before the text.
        const int left = area.left() + 2 + metrics.horizontalAdvance(Field()->text().left(offset));
        const int top = area.top() + (area.height() - metrics.height()) / 2;
        return QRect(Field()->mapToGlobal(QPoint(left, top)),
                     QSize(metrics.horizontalAdvance(shown), metrics.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }
    // A line edit has no text attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* PressableInterface(const QString& /*className*/, QObject* object) {
    PressAction* press = PressAction::Of(object);
    if (press == nullptr) return nullptr;
    if (auto* field = qobject_cast<QLineEdit*>(object)) return new PressableLineEdit(field, press);
    return new PressableWidget(static_cast<QWidget*>(object), press, QAccessible::Client);
}

}  // namespace

PressAction::PressAction(QWidget* widget) : QObject(widget) {
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(&PressableInterface);
        return true;
    }();
    Q_UNUSED(FactoryInstalled);
    // A widget may have been announced to assistive technology while it was being built, and
    // its interface made then, without the action; the next query makes it afresh.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(widget);
    if (current != nullptr && dynamic_cast<PressableWidget*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

PressAction* PressAction::Of(const QObject* widget) {
    if (widget == nullptr || !widget->isWidgetType()) return nullptr;
    return widget->findChild<PressAction*>(QString(), Qt::FindDirectChildrenOnly);
}

void PressAction::Press() {
    QMetaObject::invokeMethod(this, &PressAction::Pressed, Qt::QueuedConnection);
}

}  // namespace ui
