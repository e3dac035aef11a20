// The form's design as the window and the page read it: names that lead somewhere, every figure
// shown once, the page's order a reordering of the window's, and names derived for the reader.
#include "view/form_design/form_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

using form_design::Design;

TEST(FormDesign, NamesAreUniqueAndLabelsNameWhatExists) {
    std::set<std::string_view> names;
    for (const auto& control : Design.Controls) {
        EXPECT_TRUE(names.insert(control.Name).second) << control.Name;
    }
    for (const auto& label : Design.Labels) {
        SCOPED_TRACE(std::string(label.Name));
        EXPECT_TRUE(names.insert(label.Name).second);
        if (!label.Names.empty()) {
            EXPECT_NE(form_design::FindControl(Design, label.Names), nullptr);
        }
        if (!label.Column.empty()) {
            const form_design::LabelRow* heading = form_design::FindLabel(Design, label.Column);
            ASSERT_NE(heading, nullptr);
            EXPECT_TRUE(heading->Names.empty()) << "a column's heading names no control";
        }
    }
}

TEST(FormDesign, EveryFigureHasOneReadOnlyFieldWithATint) {
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        const auto figure = static_cast<wage::WageFigure>(i);
        SCOPED_TRACE(i);
        const auto shows = [figure](const form_design::ControlRow& row) {
            return row.Figure == figure;
        };
        EXPECT_EQ(std::count_if(std::begin(Design.Controls), std::end(Design.Controls), shows), 1);
        const form_design::ControlRow& field = form_design::FieldOf(Design, figure);
        EXPECT_EQ(field.Type, form_design::Kind::Field);
        EXPECT_TRUE(field.ReadOnly);
        EXPECT_TRUE(form_design::TintOf(field).has_value());
    }
}

// The page reads each part of the form as one block, in the order of its parts.
TEST(FormDesign, PageOrderHoldsEveryControlOnceGroupByGroup) {
    std::set<std::string_view> seen;
    int lastGroup = 0;
    for (const std::string_view name : Design.PageOrder) {
        SCOPED_TRACE(std::string(name));
        const form_design::ControlRow* control = form_design::FindControl(Design, name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(seen.insert(name).second);
        const int group = static_cast<int>(control->Group);
        EXPECT_GE(group, lastGroup);
        lastGroup = group;
    }
    EXPECT_EQ(seen.size(), Design.Controls.size());
}

// Screen readers hear a field by its label, with its column's heading where the caption on the
// screen leaves that to the heading; the insurance fields of the two columns share a caption.
TEST(FormDesign, AccessibleNamesComeFromCaptionsAndColumns) {
    const struct {
        std::string_view Control;
        std::string Name;
    } cases[] = {
        {"Edit1", "Hrubá mzda"},
        {"Edit7", "Sociální pojištění – Zaměstnanec"},
        {"Edit10", "Sociální pojištění – Zaměstnavatel"},
        {"Edit8", "Zdravotní pojištění – Zaměstnanec"},
        {"Edit11", "Zdravotní pojištění – Zaměstnavatel"},
        {"Edit13", "Odvod státu"},
        {"Button1", "Výpočet"},
        {"Chart1", "Graf rozdělení mzdy"},
        {"Memo1", "Vysvětlení"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(form_design::AccessibleName(Design, *form_design::FindControl(Design, c.Control)),
                  c.Name)
            << c.Control;
    }
}

TEST(FormDesign, SetUpMovesOnlyTheRowOfButtonsAndBoxes) {
    for (const auto& control : Design.Controls) {
        const form_design::Rect design = control.Place;
        const form_design::Rect setUp = form_design::SetUpPlace(control);
        EXPECT_EQ(setUp.Left, design.Left);
        EXPECT_EQ(setUp.Width, design.Width);
        EXPECT_EQ(setUp.Top != design.Top, control.SetUpTop != 0) << control.Name;
    }
}

}  // namespace
