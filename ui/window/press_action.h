#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace ui {

// Offers a widget's click to assistive technology. The widget's accessible interface gets the
// standard "Press" action (AT-SPI's "Press", what a screen reader's "activate" runs), which
// raises Pressed() once the event loop runs again, so that a handler opening a message box does
// not hold up the screen reader's call. A line edit keeps its role, text, value, name and
// description as screen readers know them; other widgets keep the plain widget's.
class PressAction : public QObject {
    Q_OBJECT

public:
    // Becomes the widget's child; the widget's accessible interface has the action from then on.
    explicit PressAction(QWidget* widget);

    // The widget's press action, or null for a widget without one.
    static PressAction* Of(const QObject* widget);

    // What the accessible action does: raises Pressed() once the event loop runs again.
    void Press();

signals:
    void Pressed();
};

// Makes assistive technology read the line edit through the program's own line-edit interface,
// the one a result field with its press action has: Qt's reading of a line edit, but with the
// whole text as one run of text attributes and each character's place where the field draws it.
void ReadAsProgramField(QLineEdit* field);

}  // namespace ui
