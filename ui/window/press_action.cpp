#include "ui/window/press_action.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <QtMath>
#include <cmath>

namespace ui {

namespace {

// A widget whose accessible interface offers "Press" before the widget's own actions, while it
// has a press action (see PressAction::Of).
class PressableWidget : public QAccessibleWidget {
public:
    PressableWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Press() != nullptr && widget()->isEnabled()) names.prepend(pressAction());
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
        PressAction* press = Press();
        if (actionName != pressAction() || press == nullptr) {
            QAccessibleWidget::doAction(actionName);
        } else if (widget()->isEnabled()) {
            press->Press();
        }
    }

private:
    PressAction* Press() const { return PressAction::Of(widget()); }
};

// A line edit read by screen readers as Qt reads one (an editable-text role, the shown text as
// its value, the text and editable-text interfaces), with "Press" while it has a press action.
// Two answers differ from Qt's: the whole text is one run of text attributes, whichever offset
// is asked about (Qt answers with an empty run, and a screen reader that builds the spoken line
// from runs then drops its last character), and a character's place is found from where the
// field itself puts the text.
class FieldInterface : public PressableWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit FieldInterface(QLineEdit* field) : PressableWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        QString shown;
        if (kind == QAccessible::Value) {
            if (Field()->echoMode() == QLineEdit::Normal) {
                shown = Field()->text();
            } else if (Field()->echoMode() != QLineEdit::NoEcho) {
                shown = QString(Field()->text().size(), u'*');
            }
        }
        if (shown.isEmpty()) shown = PressableWidget::text(kind);
        if (shown.isEmpty() && kind == QAccessible::Description) shown = Field()->placeholderText();
        return shown;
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
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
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

    // The character's box on the screen: as high as the field's font, where the field draws it.
    QRect characterRect(int offset) const override {
        const QString shown = text(offset, offset + 1);
        if (offset < 0 || shown.isEmpty()) return {};
        const QFontMetricsF metrics(Field()->font());
        const qreal left = TextOrigin() + metrics.horizontalAdvance(Field()->text().left(offset));
        const qreal width = metrics.horizontalAdvance(shown);
        if (width <= 0) return {};
        const int top = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect().top();
        const QRect box(QPoint(qRound(left), top),
                        QPoint(qRound(left + width) - 1, top + qCeil(metrics.height()) - 1));
        return box.translated(Field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }
    // Plain text: one run without attributes over all of it.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // -2 asks about the character at the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override {
        if (!Readable(startOffset, endOffset)) return {};
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundaryType,
                                                          startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override {
        if (!Readable(startOffset, endOffset)) return {};
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundaryType, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        if (!Readable(startOffset, endOffset)) return {};
        // At the very end of a text that ends a word or sentence, Qt's search for the next
        // boundary never ends; the text there is empty.
        if (AtCaret(offset) == characterCount() && EndsAnItem(boundaryType)) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundaryType, startOffset,
                                                      endOffset);
    }

    // The editable-text interface; a read-only field keeps its text.
    void deleteText(int startOffset, int endOffset) override {
        if (Field()->isReadOnly()) return;
        Field()->setText(Field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        if (Field()->isReadOnly()) return;
        Field()->setText(Field()->text().insert(offset, text));
        Field()->setCursorPosition(static_cast<int>(offset + text.size()));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Field()->isReadOnly()) return;
        Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    bool EndsAnItem(QAccessible::TextBoundaryType boundaryType) const {
        QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Word;
        if (boundaryType == QAccessible::SentenceBoundary) {
            type = QTextBoundaryFinder::Sentence;
        } else if (boundaryType != QAccessible::WordBoundary) {
            return false;
        }
        QTextBoundaryFinder finder(type, Field()->text());
        finder.toEnd();
        return characterCount() > 0 &&
               (finder.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    }

    bool Readable(int* startOffset, int* endOffset) const {
        if (Field()->echoMode() == QLineEdit::Normal) return true;
        *startOffset = *endOffset = -1;
        return false;
    }

    // Where, in the field's coordinates, the field starts its text. It puts the caret at the
    // character boundary nearest to a point, so the first point past the middle of the first
    // character gives 1; the text starts half that character's width before it.
    qreal TextOrigin() const {
        const QFontMetricsF metrics(Field()->font());
        const int y = Field()->height() / 2;
        const int span = Field()->width() + 2 * qCeil(metrics.horizontalAdvance(Field()->text()));
        int before = -span;  // gives 0
        int after = span;    // gives 1 or more
        while (after - before > 1) {
            const int middle = before + (after - before) / 2;
            (Field()->cursorPositionAt(QPoint(middle, y)) >= 1 ? after : before) = middle;
        }
        return after - std::floor(metrics.horizontalAdvance(Field()->text().left(1)) / 2) - 1;
    }
};

// Marks a line edit to be read through FieldInterface.
constexpr const char* FieldInterfaceProperty = "ui_field_interface";

QAccessibleInterface* ProgramInterface(const QString& /*className*/, QObject* object) {
    if (auto* field = qobject_cast<QLineEdit*>(object)) {
        if (PressAction::Of(field) != nullptr || field->property(FieldInterfaceProperty).toBool()) {
            return new FieldInterface(field);
        }
        return nullptr;
    }
    if (PressAction::Of(object) == nullptr) return nullptr;
    return new PressableWidget(static_cast<QWidget*>(object), QAccessible::Client);
}

void InstallProgramInterfaces() {
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(&ProgramInterface);
        return true;
    }();
    Q_UNUSED(FactoryInstalled);
}

// A widget may have been announced to assistive technology while it was being built, and its
// interface made then by Qt; the next query makes it afresh.
void DropQtsInterface(QWidget* widget) {
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(widget);
    if (current != nullptr && dynamic_cast<PressableWidget*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

}  // namespace

PressAction::PressAction(QWidget* widget) : QObject(widget) {
    InstallProgramInterfaces();
    DropQtsInterface(widget);
}

void ReadAsProgramField(QLineEdit* field) {
    InstallProgramInterfaces();
    field->setProperty(FieldInterfaceProperty, true);
    DropQtsInterface(field);
}

PressAction* PressAction::Of(const QObject* widget) {
    if (widget == nullptr || !widget->isWidgetType()) return nullptr;
    return widget->findChild<PressAction*>(QString(), Qt::FindDirectChildrenOnly);
}

void PressAction::Press() {
    QMetaObject::invokeMethod(this, &PressAction::Pressed, Qt::QueuedConnection);
}

}  // namespace ui
