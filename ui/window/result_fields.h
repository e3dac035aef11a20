#pragma once

#include <QLineEdit>
#include <array>
#include <cstddef>

#include "ui/window/unit1.h"
#include "wage/wage_calculator.h"

namespace ui {

// The calculation reports its figures in enumeration order, one result field each.
static_assert(wage::WageFigureCount == static_cast<int>(wage::WageFigure::StateLevy) + 1);

using ResultFieldArray = std::array<QLineEdit*, wage::WageFigureCount>;

// One row per result field, in figure order: the field and the click handler the design binds
// to it. Edit3 shows the super-gross wage, Edit13 the levy to the state.
struct ResultFieldRow {
    QLineEdit* TForm1::*Field;
    void (TForm1::*Click)(QObject* Sender);
};

inline constexpr std::array<ResultFieldRow, wage::WageFigureCount> ResultFieldTable{{
    {&TForm1::Edit3, &TForm1::Edit3Click},
    {&TForm1::Edit4, &TForm1::Edit4Click},
    {&TForm1::Edit5, &TForm1::Edit5Click},
    {&TForm1::Edit6, &TForm1::Edit6Click},
    {&TForm1::Edit7, &TForm1::Edit7Click},
    {&TForm1::Edit8, &TForm1::Edit8Click},
    {&TForm1::Edit9, &TForm1::Edit9Click},
    {&TForm1::Edit10, &TForm1::Edit10Click},
    {&TForm1::Edit11, &TForm1::Edit11Click},
    {&TForm1::Edit12, &TForm1::Edit12Click},
    {&TForm1::Edit13, &TForm1::Edit13Click},
}};

inline ResultFieldArray ResultFields(const TForm1& form) {
    ResultFieldArray fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = form.*ResultFieldTable[i].Field;
    return fields;
}

inline QLineEdit* ResultField(const TForm1& form, wage::WageFigure figure) {
    return form.*ResultFieldTable[static_cast<std::size_t>(figure)].Field;
}

}  // namespace ui
