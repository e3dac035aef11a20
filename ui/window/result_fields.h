#pragma once

#include <QLineEdit>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "ui/window/unit1.h"
#include "wage/wage_calculator.h"

namespace ui {

// The calculation reports its figures in enumeration order, one result field each.
static_assert(wage::WageFigureCount == static_cast<int>(wage::WageFigure::StateLevy) + 1);

// A colour as the design stores it, $00BBGGRR.
constexpr QRgb DesignColor(unsigned bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// One row per result field, in figure order: everything the window and the panel know of it.
// Its place, size, font and tooltip are in the window's design (unit1.cpp) with the other
// controls.
struct ResultFieldRow {
    QLineEdit* TForm1::*Field;
    void (TForm1::*Click)(QObject* Sender);  // the click handler the design binds to the field
    // The panel shows "<stem>.txt" for a click, and then "<stem>_P.txt", the program fragment
    // that computes the figure.
    std::string_view FileStem;
    const char* AccessibleName;  // UTF-8; the field's caption, with its column where it has one
    QRgb Tint;                   // the background FormCreate gives the field
};

inline constexpr std::array<ResultFieldRow, wage::WageFigureCount> ResultFieldTable{{
    // clang-format off
    // Field          Click handler         Stem   Accessible name                           Tint
    {&TForm1::Edit3,  &TForm1::Edit3Click,  "SHM", "Super hrubá mzda",                       DesignColor(0xFFFFF0)},
    {&TForm1::Edit4,  &TForm1::Edit4Click,  "ZD",  "Základ daně",                            DesignColor(0xFFFFF0)},
    {&TForm1::Edit5,  &TForm1::Edit5Click,  "DBS", "Daň bez slev",                           DesignColor(0xFFFFF0)},
    {&TForm1::Edit6,  &TForm1::Edit6Click,  "DSS", "Daň se slevami",                         DesignColor(0xFFFFF0)},
    {&TForm1::Edit7,  &TForm1::Edit7Click,  "SP",  "Sociální pojištění – Zaměstnanec",       DesignColor(0xFFFFE6)},
    {&TForm1::Edit8,  &TForm1::Edit8Click,  "ZP",  "Zdravotní pojištění – Zaměstnanec",      DesignColor(0xFFFFE6)},
    {&TForm1::Edit9,  &TForm1::Edit9Click,  "CM",  "Čistá mzda – Zaměstnanec",               DesignColor(0xFFFFE6)},
    {&TForm1::Edit10, &TForm1::Edit10Click, "SPZ", "Sociální pojištění – Zaměstnavatel",     DesignColor(0xFFEBE6)},
    {&TForm1::Edit11, &TForm1::Edit11Click, "ZPZ", "Zdravotní pojištění – Zaměstnavatel",    DesignColor(0xFFEBE6)},
    {&TForm1::Edit12, &TForm1::Edit12Click, "NZ",  "Náklady zaměstnavatele – Zaměstnavatel", DesignColor(0xFFEBE6)},
    {&TForm1::Edit13, &TForm1::Edit13Click, "OS",  "Odvod státu",                            DesignColor(0xEBEBD7)},
    // clang-format on
}};

// A figure added to the calculation without its row here would leave a blank row at the end.
// (A blank row has no field either; GCC does not take a member function pointer's test as a
// constant in the sanitizer build, so the click handler is not tested here.)
static_assert(std::ranges::all_of(ResultFieldTable,
                                  [](const ResultFieldRow& row) {
                                      return row.Field && !row.FileStem.empty() &&
                                             row.AccessibleName;
                                  }),
              "every figure of the calculation needs its row in ResultFieldTable");

// Every result field's accessible description: the keys that click it (see ClickSource). Screen
// readers read it after the field's tooltip.
inline constexpr const char* ResultFieldKeyHint = "Enter nebo mezerník zobrazí vysvětlení.";

// The chart's row beside them (Chart1): its explanation covers the whole split.
struct ChartRow {
    void (TForm1::*Click)(QObject* Sender);
    std::string_view FileStem;
};

inline constexpr ChartRow ChartFigure{&TForm1::Chart1Click, "GR"};

inline QLineEdit* ResultField(const TForm1& form, wage::WageFigure figure) {
    return form.*ResultFieldTable[static_cast<std::size_t>(figure)].Field;
}

}  // namespace ui
