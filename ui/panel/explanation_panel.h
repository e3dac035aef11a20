#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "view/panel_state/panel_state.h"

class QObject;
class QPlainTextEdit;
class TForm1;

// Replaces the text of Form1->Memo1 with the decoded content of the file of that bare name in
// the working directory, reading it anew each time. Throws panel_text::FileOpenError ("Cannot
// open file "<path>". <reason>") or panel_text::TextCapacityError ("Text exceeds memo capacity");
// the panel then keeps its text.
void LoadPanelFile(const QString& name);

namespace ui {

// The ticks of "Zobrazit fragmenty programu" (CheckBox1) and "Celý program" (CheckBox2).
panel_state::Boxes PanelBoxes();

// Runs the panel's steps in order on Form1: a load through LoadPanelFile, a tick through the
// box itself, which runs its own handler. A failed load ends the steps with its error.
void RunPanelSteps(const std::vector<panel_state::Step>& steps);

// Puts `text` (lines ending in CR LF) into `panel` in one step. A panel that already shows
// exactly that text is left alone, so its cursor and scroll position stay.
void ShowPanelText(QPlainTextEdit& panel, const std::u16string& text);

// A click on a figure (see ui/window/result_fields.h) shows its explanation and, while "Zobrazit
// fragmenty programu" is ticked, then the fragment of the program that computes it. A missing
// explanation ends the click before the fragment is tried.
void ShowFigureExplanation(std::string_view fileStem);

// A figure's click handler: TForm1::Edit3Click and the like.
using FigureHandler = void (TForm1::*)(QObject* Sender);

// Shows the explanation of the figure whose row names `handler` as its click handler: a result
// field's row in the figure table or the chart's. Throws std::logic_error for a handler that has
// no row, which is a fault of the program.
void ShowClickedFigure(FigureHandler handler);

}  // namespace ui
