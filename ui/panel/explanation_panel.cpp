#include "ui/panel/explanation_panel.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <stdexcept>

#include "ui/panel/memo_edit.h"
#include "ui/window/result_fields.h"
#include "ui/window/unit1.h"
#include "view/panel_state/panel_state.h"
#include "view/panel_text/panel_text.h"
#include "view/panel_text/panel_text_file.h"

void LoadPanelFile(const QString& name) {
    ui::ShowPanelText(*Form1->Memo1, panel_text::DecodePanelText(
                                         panel_text::ReadPanelTextFile(name.toStdString())));
}

namespace ui {

panel_state::Boxes PanelBoxes() {
    return {Form1->CheckBox1->isChecked(), Form1->CheckBox2->isChecked()};
}

void RunPanelSteps(const std::vector<panel_state::Step>& steps) {
    for (const panel_state::Step& step : steps) {
        switch (step.Do) {
            case panel_state::Action::LoadFile:
                LoadPanelFile(QString::fromStdString(step.File));
                break;
            case panel_state::Action::SetShowFragments:
                Form1->CheckBox1->setChecked(step.Ticked);
                break;
            case panel_state::Action::SetWholeProgram:
                Form1->CheckBox2->setChecked(step.Ticked);
                break;
        }
    }
}

void ShowPanelText(QPlainTextEdit& panel, const std::u16string& text) {
    // The document keeps each line break as a paragraph separator and everything else as given.
    if (panel_state::ShowsAlready(panel.document()->toRawText().toStdU16String(), text,
                                  QChar::ParagraphSeparator)) {
        return;
    }
    panel.setPlainText(QString::fromStdU16String(text));
}

void ShowFigureExplanation(std::string_view fileStem) {
    RunPanelSteps(panel_state::FigureClick(fileStem, PanelBoxes()));
}

// (cppcheck takes the pointer to a member function for a plain pointer that could point to const.)
// cppcheck-suppress constParameter
void ShowClickedFigure(FigureHandler handler) {
    for (const ResultFieldRow& row : ResultFieldTable) {
        if (row.Click == handler) return ShowFigureExplanation(row.FileStem);
    }
    if (ChartFigure.Click == handler) return ShowFigureExplanation(ChartFigure.FileStem);
    throw std::logic_error("The click handler has no row in the figure table");
}

}  // namespace ui

// The explanation panel's handlers: a result field or the chart shows its figure's explanation
// (ui/window/result_fields.h says which), "Zadání" the introduction, the check boxes switch to
// program fragments.
void TForm1::Edit3Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit3Click); }
void TForm1::Edit4Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit4Click); }
void TForm1::Edit5Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit5Click); }
void TForm1::Edit6Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit6Click); }
void TForm1::Edit7Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit7Click); }
void TForm1::Edit8Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit8Click); }
void TForm1::Edit9Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit9Click); }
void TForm1::Edit10Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit10Click); }
void TForm1::Edit11Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit11Click); }
void TForm1::Edit12Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit12Click); }
void TForm1::Edit13Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Edit13Click); }
void TForm1::Chart1Click(QObject* /*Sender*/) { ui::ShowClickedFigure(&TForm1::Chart1Click); }

void TForm1::Button2Click(QObject* /*Sender*/) {
    ui::RunPanelSteps(panel_state::IntroductionClick());
}

// Runs after every change of "Zobrazit fragmenty programu". Unticking it goes back to the
// introduction and leaves "Celý program" too; that box's own handler then finds it unticked.
void TForm1::CheckBox1Click(QObject* /*Sender*/) {
    ui::RunPanelSteps(panel_state::ShowFragmentsChanged(ui::PanelBoxes()));
}

// Runs after every change of "Celý program". The whole program is a program fragment too, so
// ticking it ticks "Zobrazit fragmenty programu", whose handler then finds it ticked.
void TForm1::CheckBox2Click(QObject* /*Sender*/) {
    ui::RunPanelSteps(panel_state::WholeProgramChanged(ui::PanelBoxes()));
}
