#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QPlainTextEdit;
class QWidget;

namespace ui {

// Takes a keyboard or screen-reader user to an explanation they opened and back. After a figure's
// click made without the mouse, the panel gets the focus with its caret on the first line, once
// the event that opened the explanation is over: a screen reader announces that focus move, with
// the panel's name and the line, but neither a change of text it did not cause nor a focus move
// made together with it. Esc in the panel gives the focus back to where the user came from, and
// Tab and Shift+Tab go on from there; reached by Tab or the mouse, the panel is an ordinary stop.
class ExplanationReading : public QObject {
    Q_OBJECT

public:
    // Becomes the panel's child.
    explicit ExplanationReading(QPlainTextEdit* panel);

    // An explanation has been opened without the mouse from `from` (a result field, or whatever
    // had the focus when the chart was pressed; may be null).
    void Opened(QWidget* from);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* panel_;
    QPointer<QWidget> returnTo_;
};

// The panel's accessible description, which names the key back.
inline constexpr const char* PanelKeyHint = "Esc vrátí fokus na vysvětlovaný údaj.";

}  // namespace ui
