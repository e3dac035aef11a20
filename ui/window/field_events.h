#pragma once

#include <QObject>

class QWidget;

namespace ui {

// Makes a line edit refuse the typed characters that field_typing refuses. Pasted or
// programmatically set text is left alone: it reaches the number conversions unchanged.
class DigitsOnlyTyping : public QObject {
    Q_OBJECT

public:
    explicit DigitsOnlyTyping(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Raises Clicked() when the left mouse button is pressed and released on the watched widget,
// the way a click event of a plain edit field works; also when Enter or Space is pressed while
// the widget has the focus, and when assistive technology runs the widget's "Press" action
// (see PressAction), so that the click's command needs no mouse.
class ClickSource : public QObject {
    Q_OBJECT

public:
    explicit ClickSource(QWidget* widget);

    // Whether the latest click came from the mouse, rather than from a key or the action.
    bool ByMouse() const { return byMouse_; }

signals:
    void Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed_ = false;
    bool byMouse_ = false;
};

}  // namespace ui
