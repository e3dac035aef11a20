/*
 * Looks up rows of the form design by name or figure and derives what the window needs from them:
 * accessible names, set-up places and field tints.
 */
#include "view/form_design/form_design.h"

#include <stdexcept>

namespace form_design {

const ControlRow* FindControl(const FormDesign& design, std::string_view name) {
    for (const ControlRow& row : design.Controls) {
        if (row.Name == name) return &row;
    }
    return nullptr;
}

const LabelRow* FindLabel(const FormDesign& design, std::string_view name) {
    for (const LabelRow& row : design.Labels) {
        if (row.Name == name) return &row;
    }
    return nullptr;
}

const LabelRow* LabelOf(const FormDesign& design, std::string_view name) {
    for (const LabelRow& row : design.Labels) {
        // Headings have empty Names, so this check keeps an empty name from matching a heading.
        if (!row.Names.empty() && row.Names == name) return &row;
    }
    return nullptr;
}

const ControlRow& FieldOf(const FormDesign& design, wage::WageFigure figure) {
    for (const ControlRow& row : design.Controls) {
        if (row.Figure == figure) return row;
    }
    // Every figure in Design has its field, Edit3 to Edit13.
    throw std::logic_error("the design has no field for a figure");
}

std::string AccessibleName(const FormDesign& design, const ControlRow& control) {
    // An explicit accessible name wins; buttons, check boxes and the chart then use their Text.
    if (!control.AccessibleName.empty()) return std::string(control.AccessibleName);
    if (control.Type != Kind::Field) return std::string(control.Text);
    const LabelRow* label = LabelOf(design, control.Name);
    if (!label) return {};
    std::string name(label->Caption);
    // Example: Edit7 gets "Sociální pojištění – Zaměstnanec" from Label8 and its heading Label3;
    // Edit1 has no column, so it gets "Hrubá mzda".
    if (const LabelRow* heading = FindLabel(design, label->Column)) {
        name += " – ";
        name += heading->Caption;
    }
    return name;
}

Rect SetUpPlace(const ControlRow& control) {
    Rect place = control.Place;
    // A SetUpTop of 0 keeps the design top; Button1 moves from 519 to 526.
    if (control.SetUpTop != 0) place.Top = control.SetUpTop;
    return place;
}

std::optional<figure_table::DesignColor> TintOf(const ControlRow& control) {
    // Only result fields carry a figure, so inputs, buttons and the chart get no tint.
    if (!control.Figure) return std::nullopt;
    return figure_table::RowOf(*control.Figure).Tint;
}

}  // namespace form_design
