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

// The result fields in figure order: Edit3 shows the super-gross wage, Edit13 the levy to the
// state.
inline constexpr std::array<QLineEdit * TForm1::*, wage::WageFigureCount> ResultFieldMembers{
    &TForm1::Edit3,  &TForm1::Edit4,  &TForm1::Edit5, &TForm1::Edit6,
    &TForm1::Edit7,  &TForm1::Edit8,  &TForm1::Edit9, &TForm1::Edit10,
    &TForm1::Edit11, &TForm1::Edit12, &TForm1::Edit13};

inline ResultFieldArray ResultFields(const TForm1& form) {
    ResultFieldArray fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = form.*ResultFieldMembers[i];
    return fields;
}

inline QLineEdit* ResultField(const TForm1& form, wage::WageFigure figure) {
    return form.*ResultFieldMembers[static_cast<std::size_t>(figure)];
}

}  // namespace ui
