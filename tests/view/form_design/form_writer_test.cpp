// The page's form and places as written from the design: each control once, in the page's
// order, its texts escaped for HTML, every place given, and a template's mistakes refused.
#include "view/form_design/form_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using form_design::Design;

// Every group of the design is named here because the page test expects each control exactly once;
// the template uses caption, controls, column and name directives.
constexpr std::string_view PageTemplate =
    "<title>{{caption}}</title>\n"
    "<form>\n"
    "  {{controls Inputs}}\n"
    "</form>\n"
    "<section>\n"
    "  {{controls Figures}}\n"
    "  {{column EmployeeColumn employee}}\n"
    "  {{column EmployerColumn employer}}\n"
    "  {{controls Levy}}\n"
    "</section>\n"
    "<section aria-label=\"{{name Memo1}}\">\n"
    "  {{controls PanelControls}}\n"
    "  {{controls Panel}}\n"
    "</section>\n";

// Each search restarts one character after the last hit, so matches may overlap: "aa" in "aaa"
// counts 2.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Each id must appear once and strictly after the one before, so the markup follows PageOrder;
// since last starts at 0, the first id may not sit at offset 0 either.
TEST(FormWriter, PageHoldsEveryControlOnceInThePagesOrder) {
    const std::string page = form_design::PageMarkup(Design, PageTemplate);
    std::size_t last = 0;
    for (const std::string_view name : Design.PageOrder) {
        const std::string id =
            " id=\"" + form_design::PageFocusId(*form_design::FindControl(Design, name)) + "\"";
        SCOPED_TRACE(id);
        EXPECT_EQ(Count(page, id), 1u);
        const std::size_t at = page.find(id);
        EXPECT_GT(at, last);
        last = at;
    }
    // Labels are checked for a single id each, whatever their place.
    for (const auto& label : Design.Labels) {
        EXPECT_EQ(Count(page, " id=\"" + std::string(label.Name) + "\""), 1u) << label.Name;
    }
    // No directive may be left unexpanded anywhere in the page.
    EXPECT_EQ(page.find("{{"), std::string::npos);
}

TEST(FormWriter, TextsAreEscapedForHtml) {
    const std::string page = form_design::PageMarkup(Design, PageTemplate);
    // The button caption in escaped quotation marks is expected exactly WageFigureCount times.
    EXPECT_EQ(Count(page, "&quot;Výpočet&quot;"), static_cast<std::size_t>(wage::WageFigureCount));
    EXPECT_NE(page.find("příjmem &lt; 68000"), std::string::npos);
    // The unescaped form must not survive anywhere in the page.
    EXPECT_EQ(page.find("tlačítka \"Výpočet\""), std::string::npos);
}

// The template is refused in each case: an unknown group, an unknown control, an unclosed
// directive and an unknown directive.
TEST(FormWriter, TemplateMistakesAreRefused) {
    for (const std::string_view bad :
         {"{{controls Nowhere}}", "{{name Edit99}}", "{{caption", "{{what}}"}) {
        EXPECT_THROW(form_design::PageMarkup(Design, bad), form_design::TemplateError) << bad;
    }
}

// The manifest names the page by the window's caption, as a JSON string even where the caption
// holds a quotation mark or a backslash.
TEST(FormWriter, ManifestTakesTheCaptionAsAJsonString) {
    // A plain caption is written unchanged between quotation marks.
    EXPECT_EQ(form_design::PageManifest(Design, R"({"name": {{caption}}})"),
              R"({"name": ")" + std::string(Design.Caption) + R"("})");
    form_design::FormDesign quoted = Design;
    quoted.Caption = R"(A "B" \ C)";
    // A quotation mark and a backslash each gain a backslash before them.
    EXPECT_EQ(form_design::PageManifest(quoted, "{{caption}}"), R"("A \"B\" \\ C")");
    // A template without a caption directive and one using a page-only name directive are both
    // refused.
    for (const std::string_view bad : {"{}", "{{caption}} {{name Edit1}}"}) {
        EXPECT_THROW(form_design::PageManifest(Design, bad), form_design::TemplateError) << bad;
    }
}

// Each rule is built from the set-up place, not the design place, so the moved row is checked
// where set-up puts it; labels are checked only for the start of their rule.
TEST(FormWriter, PlacesGiveEveryControlAndLabelItsPlace) {
    const std::string places = form_design::PagePlaces(Design);
    for (const auto& control : Design.Controls) {
        const form_design::Rect place = form_design::SetUpPlace(control);
        const std::string rule = "#" + form_design::PagePlaceId(control) +
                                 " { left: " + std::to_string(place.Left) +
                                 "px; top: " + std::to_string(place.Top) + "px;";
        EXPECT_NE(places.find(rule), std::string::npos) << rule;
    }
    for (const auto& label : Design.Labels) {
        const std::string rule = "#" + std::string(label.Name) + " { left: ";
        EXPECT_NE(places.find(rule), std::string::npos) << rule;
    }
}

}  // namespace
