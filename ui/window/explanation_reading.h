#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QPlainTextEdit;
class QWidget;

namespace ui {

// Takes a keyboard or screen-reader user to an explanation they open and back. A figure's click
// made without the mouse first gives the panel the focus, caret on the first line, and then the
// panel gets its text: a screen reader announces the focus move with the panel's name and the
// line at the caret, which by then is the explanation's first. (It speaks neither a change of
// text that it did not cause nor a focus move that comes after the change in the same event.)
// Esc in the panel gives the focus back to where the user came from, and Tab and Shift+Tab go
// on from there; reached by Tab or the mouse, the panel is an ordinary stop.
class ExplanationReading : public QObject {
    Q_OBJECT

public:
    // Becomes the panel's child.
    explicit ExplanationReading(QPlainTextEdit* panel);

    // An explanation is about to be opened without the mouse by pressing `pressed` (a result
    // field or the chart) from `from` (that field, or whatever has the focus when the chart is
    // pressed; may be null). Pressed while the focus is in the panel already, the focus steps
    // out to `pressed` and, StepBackDelayMs later, back: a screen reader speaks no focus move to
    // where the focus is.
    void Enter(QWidget* from, QWidget* pressed);

    // Opening it failed: the focus goes back to where it came from.
    void GoBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* panel_;
    QPointer<QWidget> returnTo_;
    // The control the focus stepped out to, until it steps back into the panel, and where that
    // press came from.
    QPointer<QWidget> steppedOut_;
    QPointer<QWidget> pressedFrom_;
    // The key that opened the explanation may still be held; its repeats type nothing.
    bool keyHeld_ = false;
};

// How long the focus stays on a control pressed from inside the panel before it steps back: long
// enough for a screen reader to take the step out, too short to be noticed.
inline constexpr int StepBackDelayMs = 300;

// The panel's accessible description, which names the key back.
inline constexpr const char* PanelKeyHint = "Esc vrátí fokus na vysvětlovaný údaj.";

}  // namespace ui
