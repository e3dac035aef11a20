/*
 * Turns the form's design into the page's markup, its web app manifest, a style sheet of places
 * and fonts, and a JSON file of facts for outside tests. PageMarkup scans a template for {{...}}
 * placeholders, and Filled expands each one. Some expand inline (the caption, a control's name);
 * others become a block of lines built by GroupMarkup and ColumnMarkup, which walk the design's
 * page order and hand each control to ControlMarkup. All markup is built as strings by StartTag
 * and Element, which escape every attribute value and text. Any name, group or placeholder the
 * design cannot resolve throws TemplateError, so no partial result is returned.
 */
#include "view/form_design/form_writer.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <vector>

#include "view/credit_banner/credit_banner.h"
#include "view/panel_text/panel_text_file.h"
#include "wage/number_text.h"

namespace form_design {

namespace {

// Escapes the characters that would start markup or end an attribute value. StartTag always writes
// values in double quotes, which is why the double quote is among them. Example: a<b & "c" becomes
// a&lt;b &amp; &quot;c&quot;.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// Writes the low 24 bits as six lower-case hex digits after '#': 0x12AB34CD gives "#ab34cd". The
// buffer holds '#', six digits and the terminator, and the mask keeps the digit count at six.
std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// An attribute of a start tag: without a value it stands bare; without a name it is left out.
struct Attribute {
    std::string_view Name;
    // A present value, even an empty one, is written as name="..."; an empty optional gives a bare
    // attribute such as readonly.
    std::optional<std::string> Value;
};

// Writes the attributes in list order and skips any with an empty name, so a caller can drop one
// conditionally by passing Attribute{}. Example: input with {{"id","A"},{"readonly",{}},{}} gives
// <input id="A" readonly>.
std::string StartTag(std::string_view tag, std::initializer_list<Attribute> attributes) {
    std::string out = "<" + std::string(tag);
    for (const Attribute& attribute : attributes) {
        if (attribute.Name.empty()) continue;
        out += " " + std::string(attribute.Name);
        if (attribute.Value) out += R"(=")" + Escaped(*attribute.Value) + R"(")";
    }
    return out + ">";
}

std::string Element(std::string_view tag, std::initializer_list<Attribute> attributes,
                    std::string_view text = {}) {
    // The text is escaped; with no text the result is an empty element such as <svg ...></svg>.
    return StartTag(tag, attributes) + Escaped(text) + "</" + std::string(tag) + ">";
}

// Makes an explicit std::string because an Attribute's optional<string> value cannot be built
// implicitly from a string_view inside a braced list.
std::string Text(std::string_view text) { return std::string(text); }

// The tooltip where the design gives one.
Attribute TitleOf(const ControlRow& control) {
    // An Attribute with an empty name, which StartTag leaves out, so a control without a tooltip
    // gets no title.
    if (control.Tooltip.empty()) return {};
    return {"title", Text(control.Tooltip)};
}

// The page's class for a result field by the part of the form it stands in.
std::string ResultClass(PageGroup group) {
    switch (group) {
        case PageGroup::EmployeeColumn:
            return "result employee";
        case PageGroup::EmployerColumn:
            return "result employer";
        case PageGroup::Levy:
            return "result levy";
        // Every other group is styled as a tax result.
        default:
            return "result tax";
    }
}

// Writes one control's lines by its kind; each line starts with indent and ends in a newline, and
// a kind without a case gives an empty string.
std::string ControlMarkup(const FormDesign& design, const ControlRow& control,
                          std::string_view indent) {
    const std::string in(indent);
    const std::string name(control.Name);
    switch (control.Type) {
        case Kind::Field: {
            std::string out;
            // A field's label, if it has one, comes first and points at the field through for.
            if (const LabelRow* label = LabelOf(design, control.Name)) {
                out +=
                    in +
                    Element("label", {{"id", Text(label->Name)}, {"for", name}}, label->Caption) +
                    "\n";
            }
            // A field tied to a wage figure is a read-only result: its class follows its group,
            // data-figure names the figure, and the page's ResultKeyHint element describes it.
            if (control.Figure) {
                return out + in +
                       StartTag("input", {{"id", name},
                                          {"class", ResultClass(control.Group)},
                                          {"data-figure", Text(wage::FigureName(*control.Figure))},
                                          {"readonly", {}},
                                          {"aria-label", AccessibleName(design, control)},
                                          {"aria-describedby", "ResultKeyHint"},
                                          TitleOf(control)}) +
                       "\n";
            }
            // An editable field: a digits-only field gets the digits-only class and the numeric
            // keyboard, the others the decimal one, and the start text becomes the value.
            return out + in +
                   StartTag("input",
                            {{"id", name},
                             control.DigitsOnly ? Attribute{"class", "digits-only"} : Attribute{},
                             {"type", "text"},
                             {"inputmode", control.DigitsOnly ? "numeric" : "decimal"},
                             {"value", Text(control.Text)},
                             {"autocomplete", "off"},
                             control.ReadOnly ? Attribute{"readonly", {}} : Attribute{},
                             TitleOf(control)}) +
                   "\n";
        }
        // The label carries the place id (name plus Label), so PagePlaces positions and styles the
        // label, not the box; the box keeps the control's name as its id.
        case Kind::CheckBox:
            return in +
                   StartTag("label",
                            {{"id", PagePlaceId(control)}, {"class", "check"}, TitleOf(control)}) +
                   "\n" + in + "  " + StartTag("input", {{"type", "checkbox"}, {"id", name}}) +
                   " " + Escaped(control.Text) + "\n" + in + "</label>\n";
        case Kind::Button:
            return in +
                   Element("button", {{"id", name}, {"type", "button"}, TitleOf(control)},
                           control.Text) +
                   "\n";
        // The panel is a textarea with spell checking off, holding the escaped start text.
        case Kind::Panel:
            return in +
                   Element("textarea",
                           {{"id", name},
                            {"aria-label", AccessibleName(design, control)},
                            {"spellcheck", "false"}},
                           control.Text) +
                   "\n";
        // A div holds an svg with id name plus Drawing and the focusable button with PageFocusId's
        // id. A hidden paragraph with id name plus Description follows the div and, together with
        // ResultKeyHint, describes that button.
        case Kind::Chart:
            // The page names the chart's button from the design when it starts.
            return in + StartTag("div", {{"id", name}, {"class", "chart"}}) + "\n" + in + "  " +
                   Element("svg", {{"id", name + "Drawing"},
                                   {"aria-hidden", "true"},
                                   {"focusable", "false"}}) +
                   "\n" + in + "  " +
                   Element("button", {{"id", PageFocusId(control)},
                                      {"type", "button"},
                                      {"class", "chart-press"},
                                      {"aria-describedby", name + "Description ResultKeyHint"}}) +
                   "\n" + in + "</div>\n" + in +
                   Element("p", {{"id", name + "Description"}, {"class", "visually-hidden"}}) +
                   "\n";
    }
    return {};
}

// Throws TemplateError when the design has no such control, so a misspelt name in a template or in
// the page order stops the build instead of being dropped.
const ControlRow& Control(const FormDesign& design, std::string_view name) {
    const ControlRow* row = FindControl(design, name);
    if (!row) throw TemplateError{"the design has no control " + std::string(name)};
    return *row;
}

// Maps a group name as written in a template to its PageGroup by a linear search of the table; an
// unknown name throws.
PageGroup GroupNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, PageGroup> Groups[] = {
        {"Inputs", PageGroup::Inputs},
        {"Figures", PageGroup::Figures},
        {"EmployeeColumn", PageGroup::EmployeeColumn},
        {"EmployerColumn", PageGroup::EmployerColumn},
        {"Levy", PageGroup::Levy},
        {"PanelControls", PageGroup::PanelControls},
        {"Panel", PageGroup::Panel},
    };
    for (const auto& [groupName, group] : Groups) {
        if (groupName == name) return group;
    }
    throw TemplateError{"no group " + std::string(name)};
}

// Walks the page order, not the control list, so controls come out in tab order and a control
// missing from the page order is never written. A group with no controls gives an empty string.
std::string GroupMarkup(const FormDesign& design, PageGroup group, std::string_view indent) {
    std::string out;
    for (const std::string_view name : design.PageOrder) {
        const ControlRow& control = Control(design, name);
        if (control.Group == group) out += ControlMarkup(design, control, indent);
    }
    return out;
}

// The heading its fields' labels name as their column.
const LabelRow& HeadingOf(const FormDesign& design, PageGroup group) {
    // The first control of the group, in page order, that has a label whose Column names a known
    // label decides the heading; later controls are not checked.
    for (const std::string_view name : design.PageOrder) {
        const ControlRow& control = Control(design, name);
        if (control.Group != group) continue;
        if (const LabelRow* label = LabelOf(design, name)) {
            if (const LabelRow* heading = FindLabel(design, label->Column)) return *heading;
        }
    }
    throw TemplateError{"a column without a heading"};
}

// The heading's name is used as both the h2's id and the div's aria-labelledby, which ties the two
// together; the controls sit two spaces deeper than the div.
std::string ColumnMarkup(const FormDesign& design, PageGroup group, std::string_view className,
                         std::string_view indent) {
    const LabelRow& heading = HeadingOf(design, group);
    const std::string in(indent);
    const std::string inner = in + "  ";
    return in +
           StartTag("div", {{"class", "column " + std::string(className)},
                            {"role", "group"},
                            {"aria-labelledby", Text(heading.Name)}}) +
           "\n" + inner + Element("h2", {{"id", Text(heading.Name)}}, heading.Caption) + "\n" +
           GroupMarkup(design, group, inner) + in + "</div>\n";
}

// Splits on spaces only, and runs of spaces or spaces at either end give no empty words. Example:
// "  column Levy  x " gives column, Levy, x.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        // find gives npos for the last word, and the min turns that into the word's end.
        const std::size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// One placeholder's text; `indent` is the blanks before it on its line.
std::string Filled(const FormDesign& design, std::string_view placeholder,
                   std::string_view indent) {
    const std::vector<std::string_view> words = Words(placeholder);
    // These are the inline placeholders: the caption and a control's accessible name, both escaped
    // for the page.
    if (words.size() == 1 && words[0] == "caption") return Escaped(design.Caption);
    if (words.size() == 2 && words[0] == "name") {
        return Escaped(AccessibleName(design, Control(design, words[1])));
    }
    // A block placeholder stands alone on its line and gives whole lines.
    std::string block;
    if (words.size() == 2 && words[0] == "controls") {
        block = GroupMarkup(design, GroupNamed(words[1]), indent);
    } else if (words.size() == 3 && words[0] == "column") {
        block = ColumnMarkup(design, GroupNamed(words[1]), words[2], indent);
    } else {
        throw TemplateError{"unknown placeholder {{" + std::string(placeholder) + "}}"};
    }
    // The template keeps its own indent before the placeholder and its own newline after it, so
    // the block's first indent and its last newline are cut. Example: indent "    " and block "
    // <a>\n    <b>\n" give "<a>\n    <b>".
    if (!block.empty() && block.back() == '\n') block.pop_back();
    return block.substr(indent.size());
}

// The design's family comes first, then the page's substitutes, as one CSS font list.
std::string FontList(const Font& font) {
    return std::string(font.Family) + ", " + std::string(font.PageSubstitutes);
}

// Quotes the text and puts a backslash before each quote and backslash: a"b becomes "a\"b".
std::string Json(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string JsonPlace(const Rect& place) {
    return "[" + std::to_string(place.Left) + ", " + std::to_string(place.Top) + ", " +
           std::to_string(place.Width) + ", " + std::to_string(place.Height) + "]";
}

// Puts each item on its own line, two spaces deeper than indent, with a comma after all but the
// last; the closing bracket sits at indent. An empty list gives [ and ] on two lines.
std::string JsonList(const std::vector<std::string>& items, std::string_view indent) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += std::string(indent) + "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return out + std::string(indent) + "]";
}

// The figures the start texts give, as the window shows them after one calculation.
std::vector<std::string> StartResults(const FormDesign& design) {
    // The start texts are digits, one code unit each.
    const auto text = [&design](std::string_view name) {
        const std::string_view start = Control(design, name).Text;
        return std::u16string(start.begin(), start.end());
    };
    // Only the start texts of Edit1, Edit2 and Edit14 feed the calculation; every other input
    // keeps its value-initialized default.
    wage::WageInputs inputs{};
    inputs.GrossWage = wage::ParseReal(text("Edit1"), u'.');
    inputs.ChildCount = wage::ParseInteger(text("Edit2"));
    inputs.ChildRelief = wage::ParseReal(text("Edit14"), u'.');
    std::vector<std::string> results;
    // Formats each reported value with '.' as the decimal mark and stores it as a JSON string, in
    // the order the calculation reports them; which figure each one is, is not recorded.
    wage::CalculateWage(inputs, [&results](wage::WageFigure, double value) {
        const std::u16string shown = wage::FormatReal(value, u'.');
        results.push_back(Json(std::string(shown.begin(), shown.end())));
    });
    return results;
}

}  // namespace

// A check box is placed and styled through its label, so Label is appended to its id; every other
// kind keeps its name.
std::string PagePlaceId(const ControlRow& control) {
    return std::string(control.Name) + (control.Type == Kind::CheckBox ? "Label" : "");
}

// The chart's tab stop is its button: Chart1 gives Chart1Button, the id ControlMarkup gives that
// button.
std::string PageFocusId(const ControlRow& control) {
    return std::string(control.Name) + (control.Type == Kind::Chart ? "Button" : "");
}

// Copies the template up to each {{, fills the placeholder and resumes after its }}. Text after
// the last placeholder is copied as it is, and a lone }} is left in place.
std::string PageMarkup(const FormDesign& design, std::string_view pageTemplate) {
    std::string out;
    while (!pageTemplate.empty()) {
        const std::size_t open = pageTemplate.find("{{");
        if (open == std::string_view::npos) break;
        const std::size_t close = pageTemplate.find("}}", open);
        if (close == std::string_view::npos) throw TemplateError{"an unclosed placeholder"};
        out += pageTemplate.substr(0, open);
        // The indent is whatever the output holds after its last newline, for example "    " in "
        // <main>\n    {{controls Inputs}}". It counts only if it is all spaces, so a placeholder
        // after other text on its line gets an empty indent and its block lines get none.
        const std::size_t newline = out.rfind('\n');
        const std::string indent = out.substr(newline == std::string::npos ? 0 : newline + 1);
        const bool blank = indent.find_first_not_of(' ') == std::string::npos;
        out += Filled(design, pageTemplate.substr(open + 2, close - open - 2),
                      blank ? std::string_view(indent) : std::string_view());
        pageTemplate.remove_prefix(close + 2);
    }
    return out + std::string(pageTemplate);
}

// Replaces the first {{caption}} with the caption as a JSON string, quotes included, so the
// template writes it bare; any {{ after it throws.
std::string PageManifest(const FormDesign& design, std::string_view manifestTemplate) {
    constexpr std::string_view Placeholder = "{{caption}}";
    const std::size_t at = manifestTemplate.find(Placeholder);
    if (at == std::string_view::npos) throw TemplateError{"no {{caption}} in the manifest"};
    std::string out(manifestTemplate.substr(0, at));
    out += Json(design.Caption);
    const std::string_view rest = manifestTemplate.substr(at + Placeholder.size());
    if (rest.find("{{") != std::string_view::npos) {
        throw TemplateError{"the manifest has a placeholder other than {{caption}}"};
    }
    return out + std::string(rest);
}

// Builds the style sheet in three parts: faces and fonts for all widths, designed places for
// windows at least the outer width wide, and the chart's size for narrower ones.
std::string PagePlaces(const FormDesign& design) {
    std::string out =
        "/* Written from the form's design when the page is built: the places, sizes, faces and\n"
        "   fonts of the window's controls. */\n\n";
    out += ":root { --levy-red: " + Hex(design.PageLevyRed) + "; }\n";
    out += "html { font-family: " + FontList(design.FormFont) + "; }\n";
    out += ".chart { font: " + Px(design.ChartFont.PixelSize) + " " + FontList(design.ChartFont) +
           "; }\n";
    // Controls are addressed by PagePlaceId, so a check box's face goes on its label; labels are
    // addressed by their own names.
    for (const ControlRow& control : design.Controls) {
        if (control.Font == Face::Bold)
            out += "#" + PagePlaceId(control) + " { font-weight: bold; }\n";
        if (control.Font == Face::BoldRed) {
            out += "#" + PagePlaceId(control) + " { color: var(--levy-red); font-weight: bold; }\n";
        }
    }
    for (const LabelRow& label : design.Labels) {
        if (label.Font == Face::Bold)
            out += "#" + std::string(label.Name) + " { font-weight: bold; }\n";
        if (label.Font == Face::BoldRed) {
            out +=
                "#" + std::string(label.Name) + " { color: var(--levy-red); font-weight: bold; }\n";
        }
    }

    // Character i of the credit line stands at its own place, a cell's width after the last.
    const auto noRandom = [] { return 0; };
    // A random source fixed at 0 makes both steps repeatable. The second step starts from the
    // first's index and color, and the X distance between the two becomes every span's width.
    const credit_banner::CreditStep first = credit_banner::NextCreditStep(
        credit_banner::CreditWordingText, 0, {}, design.Outer.Width, design.Outer.Height, noRandom);
    const credit_banner::CreditStep second =
        credit_banner::NextCreditStep(credit_banner::CreditWordingText, first.Index, first.Color,
                                      design.Outer.Width, design.Outer.Height, noRandom);
    out += ".credit span { width: " + Px(second.X - first.X) + "; }\n";

    const ControlRow& chart = Control(design, "Chart1");
    // At or above the outer width, the window takes the design's client size and every label and
    // control sits at its designed place.
    out += "\n@media (min-width: " + Px(design.Outer.Width) + ") {\n";
    out += "    .window { width: " + Px(design.DesignClient.Width) +
           "; height: " + Px(design.DesignClient.Height) +
           "; font-size: " + Px(design.FormFont.PixelSize) + "; }\n";
    for (const LabelRow& label : design.Labels) {
        out += "    #" + std::string(label.Name) + " { left: " + Px(label.Place.Left) +
               "; top: " + Px(label.Place.Top) + "; }\n";
    }
    for (const ControlRow& control : design.Controls) {
        // Uses SetUpPlace, the same place WindowFacts reports for each control.
        const Rect place = SetUpPlace(control);
        out += "    #" + PagePlaceId(control) + " { left: " + Px(place.Left) +
               "; top: " + Px(place.Top) + "; width: " + Px(place.Width) +
               "; height: " + Px(place.Height) + "; }\n";
    }
    out += "    #CreditLine { left: " + Px(first.X) + "; top: " + Px(first.Y) + "; }\n";
    out += "}\n";
    // The bound is one less than the outer width plus .98, so the two queries neither overlap nor
    // leave a gap: an outer width of 640 gives 639.98px.
    out += "\n@media (max-width: " + std::to_string(design.Outer.Width - 1) + ".98px) {\n";
    // Below that width only the chart keeps a fixed size, taken from its design Place rather than
    // from SetUpPlace.
    out += "    #" + PagePlaceId(chart) + " { width: " + Px(chart.Place.Width) +
           "; height: " + Px(chart.Place.Height) + "; }\n";
    out += "}\n";
    return out;
}

// Builds one JSON object: the caption, the panel file capacity, an entry per non-figure control in
// design order, an entry per figure by index, the start results and the page ids in tab order.
std::string WindowFacts(const FormDesign& design) {
    const auto entry = [&design](const ControlRow& control) {
        std::string out = "{\"object\": " + Json(control.Name) +
                          ", \"name\": " + Json(AccessibleName(design, control)) +
                          ", \"place\": " + JsonPlace(SetUpPlace(control));
        // Only editable fields report their start text; figure fields report the file stem of
        // their figure's row, and the chart reports the chart stem.
        if (control.Type == Kind::Field && !control.Figure)
            out += ", \"text\": " + Json(control.Text);
        if (control.Figure) {
            out += ", \"stem\": " + Json(figure_table::RowOf(*control.Figure).FileStem);
        } else if (control.Type == Kind::Chart) {
            out += ", \"stem\": " + Json(figure_table::ChartFileStem);
        }
        return out + ", \"page_id\": " + Json(PageFocusId(control)) + "}";
    };
    std::vector<std::string> controls;
    for (const ControlRow& control : design.Controls) {
        if (!control.Figure) controls.push_back(entry(control));
    }
    std::vector<std::string> figures;
    figures.reserve(wage::WageFigureCount);
    // Figures are listed by index from 0 to WageFigureCount - 1 through FieldOf, not in design
    // order, so the list holds one entry per figure index.
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        figures.push_back(entry(FieldOf(design, static_cast<wage::WageFigure>(i))));
    }
    std::vector<std::string> pageOrder;
    for (const std::string_view name : design.PageOrder) {
        pageOrder.push_back(Json(PageFocusId(Control(design, name))));
    }
    return "{\n  \"caption\": " + Json(design.Caption) +
           ",\n  \"panel_file_capacity\": " + std::to_string(panel_text::PanelFileCapacity) +
           ",\n  \"controls\": " + JsonList(controls, "  ") +
           ",\n  \"figures\": " + JsonList(figures, "  ") +
           ",\n  \"default_results\": " + JsonList(StartResults(design), "  ") +
           ",\n  \"page_tab_order\": " + JsonList(pageOrder, "  ") + "\n}\n";
}

}  // namespace form_design
