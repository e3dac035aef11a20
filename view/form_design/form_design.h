#pragma once

// The window's form as one table, without any toolkit: every control in tab order with its
// design name, kind, caption or start text, tooltip, place and size, face and typing, the labels,
// the window's sizes and fonts, and what the web page does on purpose otherwise. The Qt window
// is built from it, and the page's form, its places and the tests' facts are written from it.
// Texts are UTF-8.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "view/chart_model/chart_model.h"
#include "view/figure_table/figure_table.h"
#include "wage/wage_calculator.h"

namespace form_design {

struct Point {
    int Left;
    int Top;
};

struct Size {
    int Width;
    int Height;
};

// Left, top, width, height in the window's client area at 96 dots per inch.
struct Rect {
    int Left;
    int Top;
    int Width;
    int Height;
};

enum class Kind { Field, Button, CheckBox, Panel, Chart };

// How a control draws its text: the form's font, bold, or bold in red.
enum class Face { Form, Bold, BoldRed };

// A face by family and size; the page names substitutes where the family is missing.
struct Font {
    std::string_view Family;
    int PixelSize;
    std::string_view PageSubstitutes;  // CSS families after Family
};

// The part of the page a control stands in, in the page's reading order: the inputs with the
// button that uses them, the figures with the chart, each column under its heading, the levy,
// then the panel's controls and the panel.
enum class PageGroup {
    Inputs,
    Figures,
    EmployeeColumn,
    EmployerColumn,
    Levy,
    PanelControls,
    Panel
};

struct ControlRow {
    std::string_view Name;
    Kind Type;
    Rect Place;                // at design time
    std::string_view Text;     // start text or caption
    std::string_view Tooltip;  // given when the window is set up; empty: none
    Face Font;
    bool DigitsOnly;  // typing takes digits only
    bool ReadOnly;
    std::optional<wage::WageFigure> Figure;  // the result figure the field shows
    int SetUpTop;                            // the top the window's set-up moves it to; 0: stays
    std::string_view AccessibleName;         // only where no caption or label names it
    PageGroup Group;
};

// A label names the field it stands over; a column's heading names none but reads after the
// names of its column's fields.
struct LabelRow {
    std::string_view Name;
    Point Place;
    std::string_view Caption;
    std::string_view Names;   // the control it captions; empty for a heading
    std::string_view Column;  // the heading of its column; empty outside the columns
    Face Font;
};

inline constexpr int ControlCount = 21;
inline constexpr int LabelCount = 16;

struct FormDesign {
    std::string_view DesignCaption;  // until the window is set up
    std::string_view Caption;
    Size DesignClient;
    Size Outer;  // frame and title bar included, as the window's set-up gives it
    Font FormFont;
    Font ChartFont;
    // The levy's red on the page is darker than the design's pure red, which is too faint on
    // the button face to read; 0xRRGGBB.
    std::uint32_t PageLevyRed;
    // The focusable controls in tab order, with the chart, no tab stop, at its place in it.
    std::array<ControlRow, ControlCount> Controls;
    std::array<LabelRow, LabelCount> Labels;
    // The page's order of reading, which is also its Tab order, chart included.
    std::array<std::string_view, ControlCount> PageOrder;
};

inline constexpr std::string_view InputHint = "Zadejte vstupní parametry";
inline constexpr std::string_view ResultHint =
    "Po stisku tlačítka \"Výpočet\" zde obdržíte údaje související se mzdou";

using wage::WageFigure;

// clang-format off
inline constexpr FormDesign Design{
    "Form1", "Výpočet čisté mzdy", {792, 566}, {800, 600},
    {"Tahoma", 11, "\"Liberation Sans\", Arial, sans-serif"},
    {"Arial", 11, "\"Liberation Sans\", sans-serif"},
    0xC00000,
    {{
        // Name, kind, place, start text or caption, tooltip, face, digits only, read-only,
        //     figure, top after set-up, accessible name, group on the page
        {"Edit1", Kind::Field, {8, 26, 121, 21}, "10000", InputHint, Face::Form, true, false,
            {}, 0, {}, PageGroup::Inputs},
        {"Edit2", Kind::Field, {8, 72, 121, 21}, "1", InputHint, Face::Form, true, false,
            {}, 0, {}, PageGroup::Inputs},
        {"Edit3", Kind::Field, {8, 175, 98, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::SuperGrossWage, 0, {}, PageGroup::Figures},
        {"Edit7", Kind::Field, {8, 393, 121, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::EmployeeSocial, 0, {}, PageGroup::EmployeeColumn},
        {"Button2", Kind::Button, {709, 520, 75, 25}, "Zadání", "Po stisku se zobrazí zadání",
            Face::Form, false, false, {}, 526, {}, PageGroup::PanelControls},
        {"CheckBox1", Kind::CheckBox, {392, 524, 169, 17}, "Zobrazit fragmenty programu",
            "Po zatržení budou zobrazovány odpovídající fragmenty programu",
            Face::Form, false, false, {}, 530, {}, PageGroup::PanelControls},
        {"CheckBox2", Kind::CheckBox, {584, 524, 97, 17}, "Celý program",
            "Po zatržení se zobrazí celé jádro programu",
            Face::Form, false, false, {}, 530, {}, PageGroup::PanelControls},
        {"CheckBox3", Kind::CheckBox, {8, 107, 201, 17}, "Manželka s příjmem < 68000 Kč/rok", {},
            Face::Form, false, false, {}, 0, {}, PageGroup::Inputs},
        {"Edit4", Kind::Field, {8, 221, 98, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::TaxBase, 0, {}, PageGroup::Figures},
        {"Edit5", Kind::Field, {8, 267, 98, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::TaxBeforeRelief, 0, {}, PageGroup::Figures},
        {"Edit6", Kind::Field, {8, 313, 98, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::TaxAfterRelief, 0, {}, PageGroup::Figures},
        {"Edit8", Kind::Field, {8, 440, 121, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::EmployeeHealth, 0, {}, PageGroup::EmployeeColumn},
        {"Edit9", Kind::Field, {8, 488, 121, 21}, "", ResultHint, Face::Bold, false, true,
            WageFigure::NetWage, 0, {}, PageGroup::EmployeeColumn},
        {"Edit10", Kind::Field, {168, 393, 121, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::EmployerSocial, 0, {}, PageGroup::EmployerColumn},
        {"Edit11", Kind::Field, {168, 440, 121, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::EmployerHealth, 0, {}, PageGroup::EmployerColumn},
        {"Memo1", Kind::Panel, {304, 8, 481, 505}, "Memo1", {}, Face::Form, false, false,
            {}, 0, "Vysvětlení", PageGroup::Panel},
        {"Button1", Kind::Button, {304, 519, 75, 25}, "Výpočet", "Po stisku bude proveden výpočet",
            Face::Form, false, false, {}, 526, {}, PageGroup::Inputs},
        {"Edit12", Kind::Field, {168, 488, 121, 21}, "", ResultHint, Face::Form, false, true,
            WageFigure::EmployerCost, 0, {}, PageGroup::EmployerColumn},
        {"Edit13", Kind::Field, {168, 528, 121, 21}, "", ResultHint, Face::BoldRed, false, true,
            WageFigure::StateLevy, 0, {}, PageGroup::Levy},
        {"Chart1", Kind::Chart, {112, 175, 193, 159}, chart_model::ChartTitle, {}, Face::Form,
            false, false, {}, 0, {}, PageGroup::Figures},
        {"Edit14", Kind::Field, {192, 72, 88, 21}, "1117", {}, Face::Form, false, false,
            {}, 0, {}, PageGroup::Inputs},
    }},
    {{
        // Name, place, caption, the control it names, its column's heading, face
        {"Label1",  {8, 7},     "Hrubá mzda",                  "Edit1",  {},        Face::Form},
        {"Label2",  {8, 53},    "Počet dětí pro daňové úlevy", "Edit2",  {},        Face::Form},
        {"Label16", {192, 56},  "Výše ůlevy na dítě",          "Edit14", {},        Face::Form},
        {"Label7",  {8, 156},   "Super hrubá mzda",            "Edit3",  {},        Face::Form},
        {"Label5",  {8, 202},   "Základ daně",                 "Edit4",  {},        Face::Form},
        {"Label4",  {8, 248},   "Daň bez slev",                "Edit5",  {},        Face::Form},
        {"Label6",  {8, 294},   "Daň se slevami",              "Edit6",  {},        Face::Form},
        {"Label3",  {8, 355},   "Zaměstnanec",                 {},       {},        Face::Bold},
        {"Label8",  {8, 376},   "Sociální pojištění",          "Edit7",  "Label3",  Face::Form},
        {"Label9",  {8, 424},   "Zdravotní pojištění",         "Edit8",  "Label3",  Face::Form},
        {"Label10", {8, 472},   "Čistá mzda",                  "Edit9",  "Label3",  Face::Form},
        {"Label11", {168, 355}, "Zaměstnavatel",               {},       {},        Face::Bold},
        {"Label12", {168, 376}, "Sociální pojištění",          "Edit10", "Label11", Face::Form},
        {"Label13", {168, 424}, "Zdravotní pojištění",         "Edit11", "Label11", Face::Form},
        {"Label15", {172, 469}, "Náklady zaměstnavatele",      "Edit12", "Label11", Face::Form},
        {"Label14", {35, 531},  "Odvod státu",                 "Edit13", {},        Face::BoldRed},
    }},
    {{
        "Edit1", "Edit2", "Edit14", "CheckBox3", "Button1",
        "Edit3", "Edit4", "Edit5", "Edit6", "Chart1",
        "Edit7", "Edit8", "Edit9",
        "Edit10", "Edit11", "Edit12",
        "Edit13",
        "CheckBox1", "CheckBox2", "Button2", "Memo1",
    }},
};
// clang-format on

// The row of the control or label named `name`; nullptr where the design has none.
const ControlRow* FindControl(const FormDesign& design, std::string_view name);
const LabelRow* FindLabel(const FormDesign& design, std::string_view name);

// The label that captions the control named `name`; nullptr where none does.
const LabelRow* LabelOf(const FormDesign& design, std::string_view name);

// The result field that shows `figure`.
const ControlRow& FieldOf(const FormDesign& design, wage::WageFigure figure);

// The name screen readers give a control: a button's, box's or chart's caption, a field's label
// with its column's heading after a dash where it has one, or the row's own name.
std::string AccessibleName(const FormDesign& design, const ControlRow& control);

// The place once the window is set up.
Rect SetUpPlace(const ControlRow& control);

// The background the window's set-up gives a result field, $00BBGGRR.
std::optional<figure_table::DesignColor> TintOf(const ControlRow& control);

}  // namespace form_design
