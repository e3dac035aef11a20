#pragma once

#include <QLineEdit>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "ui/window/unit1.h"
#include "view/figure_table/figure_table.h"
#include "wage/wage_calculator.h"

namespace ui {

// The calculation reports its figures in enumeration order, one result field each.
static_assert(wage::WageFigureCount == static_cast<int>(wage::WageFigure::StateLevy) + 1);

// A colour as the design stores it, $00BBGGRR, made opaque.
constexpr QRgb DesignColor(figure_table::DesignColor bgr) {
    constexpr QRgb Opaque = 0xFF000000u;
    return Opaque | figure_table::RgbOf(bgr);
}

// One row per result field, in figure order: everything the window and the panel know of it.
// Its place, size, font, tooltip and name are in the form's design (view/form_design) with the
// other controls; what is not bound to a control comes from figure_table.
struct ResultFieldRow {
    QLineEdit* TForm1::*Field;
    void (TForm1::*Click)(QObject* Sender);  // the click handler the design binds to the field
    // The panel shows "<stem>.txt" for a click, and then "<stem>_P.txt", the program fragment
    // that computes the figure.
    std::string_view FileStem;
    QRgb Tint;  // the background FormCreate gives the field
};

// The row of a field and its click handler for `figure`.
constexpr ResultFieldRow MakeResultFieldRow(wage::WageFigure figure, QLineEdit* TForm1::*field,
                                            void (TForm1::*click)(QObject* Sender)) {
    const figure_table::FigureRow& facts = figure_table::RowOf(figure);
    return {field, click, facts.FileStem, DesignColor(facts.Tint)};
}

inline constexpr std::array<ResultFieldRow, wage::WageFigureCount> ResultFieldTable{{
    // clang-format off
    MakeResultFieldRow(wage::WageFigure::SuperGrossWage,  &TForm1::Edit3,  &TForm1::Edit3Click),
    MakeResultFieldRow(wage::WageFigure::TaxBase,         &TForm1::Edit4,  &TForm1::Edit4Click),
    MakeResultFieldRow(wage::WageFigure::TaxBeforeRelief, &TForm1::Edit5,  &TForm1::Edit5Click),
    MakeResultFieldRow(wage::WageFigure::TaxAfterRelief,  &TForm1::Edit6,  &TForm1::Edit6Click),
    MakeResultFieldRow(wage::WageFigure::EmployeeSocial,  &TForm1::Edit7,  &TForm1::Edit7Click),
    MakeResultFieldRow(wage::WageFigure::EmployeeHealth,  &TForm1::Edit8,  &TForm1::Edit8Click),
    MakeResultFieldRow(wage::WageFigure::NetWage,         &TForm1::Edit9,  &TForm1::Edit9Click),
    MakeResultFieldRow(wage::WageFigure::EmployerSocial,  &TForm1::Edit10, &TForm1::Edit10Click),
    MakeResultFieldRow(wage::WageFigure::EmployerHealth,  &TForm1::Edit11, &TForm1::Edit11Click),
    MakeResultFieldRow(wage::WageFigure::EmployerCost,    &TForm1::Edit12, &TForm1::Edit12Click),
    MakeResultFieldRow(wage::WageFigure::StateLevy,       &TForm1::Edit13, &TForm1::Edit13Click),
    // clang-format on
}};

// A figure added to the calculation without its row here would leave a blank row at the end.
// (A blank row has no field either; GCC does not take a member function pointer's test as a
// constant in the sanitizer build, so the click handler is not tested here.)
static_assert(std::ranges::all_of(ResultFieldTable,
                                  [](const ResultFieldRow& row) {
                                      return row.Field && !row.FileStem.empty();
                                  }),
              "every figure of the calculation needs its row in ResultFieldTable");
constexpr bool ResultFieldsInFigureOrder() {
    for (std::size_t i = 0; i < ResultFieldTable.size(); ++i) {
        if (ResultFieldTable[i].FileStem != figure_table::ResultFigures[i].FileStem) return false;
    }
    return true;
}
static_assert(ResultFieldsInFigureOrder(), "ResultFieldTable lists the fields in figure order");

// Every result field's accessible description: the keys that click it (see ClickSource). Screen
// readers read it after the field's tooltip.
inline constexpr const char* ResultFieldKeyHint = figure_table::ResultFieldKeyHint.data();

// The chart's row beside them (Chart1): its explanation covers the whole split.
struct ChartRow {
    void (TForm1::*Click)(QObject* Sender);
    std::string_view FileStem;
};

inline constexpr ChartRow ChartFigure{&TForm1::Chart1Click, figure_table::ChartFileStem};

inline QLineEdit* ResultField(const TForm1& form, wage::WageFigure figure) {
    return form.*ResultFieldTable[static_cast<std::size_t>(figure)].Field;
}

}  // namespace ui
