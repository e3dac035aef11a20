// One change to the form's design reaches both front-ends: a scratch copy with another caption
// on a button and on a column's label gives a window and a page that show the new texts, and the
// field under the label takes the new name on both.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/window/unit1.h"
#include "ui/window/window_fixture.h"
#include "view/form_design/form_writer.h"

namespace {

class FormDesignTest : public UiTest {};

template <typename Row, std::size_t N>
Row& Named(std::array<Row, N>& rows, std::string_view name) {
    for (Row& row : rows) {
        if (row.Name == name) return row;
    }
    throw std::logic_error("no row " + std::string(name));
}

TEST_F(FormDesignTest, ChangedCaptionsShowInTheWindowAndThePage) {
    form_design::FormDesign design = form_design::Design;
    Named(design.Controls, "Button1").Text = "Spočítat";
    Named(design.Labels, "Label8").Caption = "Důchodové pojištění";

    const TForm1 form(design);
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Spočítat"));
    EXPECT_EQ(form.Button1->accessibleName(), QStringLiteral("Spočítat"));
    EXPECT_EQ(form.Label8->text(), QStringLiteral("Důchodové pojištění"));
    EXPECT_EQ(form.Edit7->accessibleName(), QStringLiteral("Důchodové pojištění – Zaměstnanec"));

    const std::string page = form_design::PageMarkup(
        design, "{{controls Inputs}}\n{{column EmployeeColumn employee}}\n");
    EXPECT_NE(page.find(">Spočítat</button>"), std::string::npos) << page;
    EXPECT_NE(page.find(">Důchodové pojištění</label>"), std::string::npos) << page;
    EXPECT_NE(page.find("aria-label=\"Důchodové pojištění – Zaměstnanec\""), std::string::npos);
    EXPECT_EQ(page.find("Výpočet</button>"), std::string::npos);
}

}  // namespace
