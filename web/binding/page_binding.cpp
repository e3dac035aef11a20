// The functions the page calls, bound with embind. Each turns the page's texts into the C++
// types and the results into plain JavaScript objects; the rules are all in the libraries.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "view/calculate_command/calculate_command.h"
#include "view/chart_model/chart_model.h"
#include "view/credit_banner/credit_banner.h"
#include "view/field_typing/field_typing.h"
#include "view/figure_table/figure_table.h"
#include "view/form_design/form_design.h"
#include "view/panel_state/panel_state.h"
#include "view/page_address/page_address.h"
#include "view/panel_text/panel_text.h"
#include "view/panel_text/panel_text_file.h"
#include "view/pie_geometry/pie_values.h"
#include "view/result_status/result_status.h"
#include "web/binding/chart_drawing.h"
#include "web/binding/error_box.h"

using emscripten::val;

namespace {

// Turns the error box into a plain object {title, text}; Calculate, ErrorBoxForMessage and
// FileOpenError all report errors through it.
val ErrorBoxObject(const web::ErrorBox& box) {
    val object = val::object();
    object.set("title", box.Title);
    object.set("text", box.Text);
    return object;
}

// Takes doubles so that the int fields of DrawingBox and fractional positions both fit; an int
// such as X 12 widens to 12.0 on the way in.
val Box(double x, double y, double width, double height) {
    val box = val::object();
    box.set("x", x);
    box.set("y", y);
    box.set("width", width);
    box.set("height", height);
    return box;
}

// The page's chart: its size, and the extent of a text in its font, which the layout asks for.
struct PageChart {
    pie_geometry::Size Size;
    // Each call goes back to the page's measure method, once for every text the layout asks about.
    web::TextExtent Extent;
};

// Width and height are read once here, while the lambda keeps its own copy of the val handle so
// measure can still be called after ChartOf returns. Each text crosses to JavaScript as a UTF-8
// std::string, and the width and height of the reply come back as ints.
PageChart ChartOf(val view) {
    return {{view["width"].as<int>(), view["height"].as<int>()}, [view](std::string_view text) {
                const val extent = view.call<val>("measure", std::string(text));
                return pie_geometry::Size{extent["width"].as<int>(), extent["height"].as<int>()};
            }};
}

// The attributes become properties of one object so the page can set them by name; a repeated
// attribute name would keep only its last value.
val ShapeObject(const web::SvgShape& shape) {
    val attributes = val::object();
    for (const auto& [name, value] : shape.Attributes) attributes.set(name, value);
    val object = val::object();
    object.set("element", shape.Element);
    object.set("attributes", attributes);
    return object;
}

// Flattens the drawing into nested plain objects: the title box also carries its text and colour,
// and the slices keep their order in drawing.Slices. A slice without a wedge gets null, so the
// page can tell it apart from a drawn wedge.
val ChartObject(const web::ChartDrawing& drawing) {
    val chart = val::object();
    chart.set("width", drawing.Width);
    chart.set("height", drawing.Height);
    val title = Box(drawing.TitleBox.X, drawing.TitleBox.Y, drawing.TitleBox.Width,
                    drawing.TitleBox.Height);
    title.set("text", drawing.Title);
    title.set("color", drawing.TitleColor);
    chart.set("title", title);
    chart.set("pie", Box(drawing.Pie.X, drawing.Pie.Y, drawing.Pie.Width, drawing.Pie.Height));
    chart.set("calloutColor", drawing.CalloutColor);
    chart.set("shadowColor", drawing.ShadowColor);
    chart.set("outlineColor", drawing.OutlineColor);
    val slices = val::array();
    for (const web::ChartSlice& slice : drawing.Slices) {
        val item = val::object();
        item.set("wedge", slice.Wedge ? ShapeObject(*slice.Wedge) : val::null());
        item.set("color", slice.Color);
        item.set("label", slice.Label);
        val callout = val::object();
        callout.set("x1", slice.Callout.X1);
        callout.set("y1", slice.Callout.Y1);
        callout.set("x2", slice.Callout.X2);
        callout.set("y2", slice.Callout.Y2);
        item.set("callout", callout);
        item.set("mark", Box(slice.Mark.X, slice.Mark.Y, slice.Mark.Width, slice.Mark.Height));
        item.set("shadow",
                 Box(slice.Shadow.X, slice.Shadow.Y, slice.Shadow.Width, slice.Shadow.Height));
        slices.call<void>("push", item);
    }
    chart.set("slices", slices);
    chart.set("description", drawing.Description);
    return chart;
}

val Calculate(const std::u16string& grossWage, const std::u16string& childCount,
              const std::u16string& childRelief, bool spouseClaimed,
              const std::u16string& decimalSeparator, val chartView) {
    // Only the first UTF-16 unit of the page's separator is used, and an empty one falls back to
    // '.'; for example "," gives u','.
    const char16_t separator = decimalSeparator.empty() ? u'.' : decimalSeparator.front();
    const calculate_command::Outcome outcome = calculate_command::CalculateToOutcome(
        {grossWage, childCount, childRelief, spouseClaimed}, separator);
    val result = val::object();
    val fields = val::array();
    // Each field of the outcome goes to the page in the order of outcome.Fields, keyed by the
    // figure's name as FigureName spells it.
    for (const calculate_command::FieldText& field : outcome.Fields) {
        val item = val::object();
        item.set("figure", std::string(wage::FigureName(field.Figure)));
        item.set("text", field.Text);
        fields.call<void>("push", item);
    }
    result.set("fields", fields);
    // A finished calculation says its result in one sentence; an error box says its own.
    std::u16string status;
    // The status stays empty without a breakdown, and also when no field is the net wage; if
    // several fields were, the last would win.
    if (outcome.Breakdown) {
        for (const calculate_command::FieldText& field : outcome.Fields) {
            if (field.Figure == wage::WageFigure::NetWage) {
                // The sentence is built from the net wage's displayed text, so it quotes the same
                // number the field shows.
                status = result_status::ResultStatus(field.Text);
            }
        }
    }
    result.set("status", status);
    if (outcome.Breakdown) {
        // The view is touched only when there is a breakdown to draw, and it is moved into ChartOf
        // because nothing else here uses it.
        const PageChart chart = ChartOf(std::move(chartView));
        // The same separator as the fields, so the numbers in the description are written like
        // them.
        result.set("chart", ChartObject(web::DrawWageChart(chart.Size, *outcome.Breakdown,
                                                           separator, chart.Extent)));
    } else {
        // Without a breakdown the chart is null rather than an empty drawing; emptyChart draws
        // that one separately.
        result.set("chart", val::null());
    }
    // error is null unless the calculation returned a message, which ErrorBoxFor then titles and
    // words.
    result.set("error", outcome.ErrorMessage
                            ? ErrorBoxObject(web::ErrorBoxFor(*outcome.ErrorMessage))
                            : val::null());
    return result;
}

// Uses the same view wrapper as Calculate, so the size and the text measuring work the same way
// before and after a calculation.
val EmptyChart(val chartView) {
    const PageChart chart = ChartOf(std::move(chartView));
    return ChartObject(web::DrawEmptyChart(chart.Size, chart.Extent));
}

// Boxes a message the page already has, with the same title as calculation errors.
val ErrorBoxForMessage(const std::string& message) {
    return ErrorBoxObject(web::ErrorBoxFor(message));
}

// A panel file that could not be fetched: the address stands for the file's full path.
val FileOpenError(const std::string& url, const std::string& reason) {
    // The page passes the address it fetched and the failure reason; FileOpenMessage words them as
    // a file that could not be opened.
    return ErrorBoxObject(web::ErrorBoxFor(panel_text::FileOpenMessage(url, reason)));
}

std::u16string DecodePanelText(const std::string& bytes) {
    return panel_text::DecodePanelText(bytes);
}

// The panel's two check boxes by their design names, which the page's markup takes as ids.
constexpr const char* ShowFragmentsBox = "CheckBox1";
constexpr const char* WholeProgramBox = "CheckBox2";

// Gives the page the same ids that StepsObject writes into its check steps, so the markup and the
// steps name the boxes alike.
val PanelBoxIds() {
    val ids = val::object();
    ids.set("fragments", std::string(ShowFragmentsBox));
    ids.set("wholeProgram", std::string(WholeProgramBox));
    return ids;
}

// The page's text box keeps each line break as one LF.
bool PanelShowsAlready(const std::u16string& shown, const std::u16string& text) {
    return panel_state::ShowsAlready(shown, text, u'\n');
}

bool RefusedInDigitsOnlyField(const std::u16string& typed) {
    return field_typing::RefusedInDigitsOnlyField(typed);
}

// An action's steps for the page to run in order: {load: file} or {check: box id, ticked}.
val StepsObject(const std::vector<panel_state::Step>& steps) {
    // Each step becomes an object with either load, or check and ticked, never both. The list
    // keeps the order panel_state gave, and the page has to run the steps in that order.
    val list = val::array();
    for (const panel_state::Step& step : steps) {
        val item = val::object();
        switch (step.Do) {
            case panel_state::Action::LoadFile:
                item.set("load", step.File);
                break;
            case panel_state::Action::SetShowFragments:
                item.set("check", std::string(ShowFragmentsBox));
                item.set("ticked", step.Ticked);
                break;
            case panel_state::Action::SetWholeProgram:
                item.set("check", std::string(WholeProgramBox));
                item.set("ticked", step.Ticked);
                break;
        }
        list.call<void>("push", item);
    }
    return list;
}

// Maps the page's figure name back to the enum by trying each index below WageFigureCount; the
// match is exact, and a name that matches nothing throws std::invalid_argument.
wage::WageFigure FigureNamed(const std::string& name) {
    for (int i = 0; i < wage::WageFigureCount; ++i) {
        const auto figure = static_cast<wage::WageFigure>(i);
        if (wage::FigureName(figure) == name) return figure;
    }
    throw std::invalid_argument("no figure " + name);
}

// Startup and the assignment button both use this, and it takes no box state.
val IntroductionSteps() { return StepsObject(panel_state::IntroductionClick()); }
val FigureSteps(const std::string& figure, bool fragments, bool wholeProgram) {
    // Here and in the wrappers below, the two ticks go to panel_state as {fragments,
    // wholeProgram}, in that order.
    return StepsObject(
        panel_state::ResultFieldClick(FigureNamed(figure), {fragments, wholeProgram}));
}
val ChartSteps(bool fragments, bool wholeProgram) {
    return StepsObject(panel_state::ChartClick({fragments, wholeProgram}));
}
val FragmentsToggledSteps(bool fragments, bool wholeProgram) {
    return StepsObject(panel_state::ShowFragmentsChanged({fragments, wholeProgram}));
}
val WholeProgramToggledSteps(bool fragments, bool wholeProgram) {
    return StepsObject(panel_state::WholeProgramChanged({fragments, wholeProgram}));
}

// Every result field's figure, accessible name and tint, and the keys that click it.
val FigureRows() {
    // Rows come in the order of figure_table::ResultFigures. The accessible name is looked up
    // through the design's field for the figure, and CssColor turns the tint into "#rrggbb", so
    // 0x102030 gives "#102030".
    val rows = val::array();
    for (const figure_table::FigureRow& row : figure_table::ResultFigures) {
        val item = val::object();
        item.set("figure", std::string(wage::FigureName(row.Figure)));
        item.set("accessibleName",
                 form_design::AccessibleName(
                     form_design::Design, form_design::FieldOf(form_design::Design, row.Figure)));
        item.set("tint", web::CssColor(figure_table::RgbOf(row.Tint)));
        rows.call<void>("push", item);
    }
    return rows;
}

// Copied into a std::string, which embind hands to JavaScript as a string.
std::string ResultFieldKeyHint() { return std::string(figure_table::ResultFieldKeyHint); }
std::string ChartTitle() { return std::string(chart_model::ChartTitle); }

std::u16string CreditWording() { return std::u16string(credit_banner::CreditWording); }
int CreditTickIntervalMs() { return credit_banner::CreditTickIntervalMs; }

// The credit line's position and pass colour, stepped once per tick of the page's timer.
class CreditTicker {
public:
    // Each call moves one step on from the stored index and keeps the new index for the next call,
    // so the ticks have to come one after another on the same ticker.
    val Tick() {
        // The page lays the line out itself; the window's outer size only places characters.
        const credit_banner::CreditStep step =
            passes_.Next(credit_banner::CreditWordingText, index_, DesignWidth, DesignHeight);
        index_ = step.Index;
        val result = val::object();
        result.set("index", step.Index);
        result.set("character", std::u16string(1, step.Character));
        // An empty string stands for the window's text colour; otherwise only the red part varies,
        // so Red 160 gives "rgb(160, 0, 0)".
        result.set("color", step.Color.IsWindowText()
                                ? std::string()
                                : "rgb(" + std::to_string(*step.Color.Red) + ", 0, 0)");
        return result;
    }

private:
    // The design window's size, fixed whatever size the page really has.
    static constexpr int DesignWidth = 800;
    static constexpr int DesignHeight = 600;
    int index_ = 0;
    // Holds the progress of the passes between ticks, so a new CreditTicker starts over from the
    // beginning.
    credit_banner::CreditPasses passes_;
};

// The calculation's inputs in the page's address: the query for the inputs, and the inputs an
// address names (null when it names none, and the page opens as it is).
std::string PageQuery(const std::u16string& grossWage, const std::u16string& childCount,
                      const std::u16string& childRelief, bool spouseClaimed) {
    // The four inputs go into the query as the page holds them, with the spouse box as a bool.
    return page_address::WriteQuery({grossWage, childCount, childRelief, spouseClaimed});
}

val AddressInputs(const std::string& query) {
    const page_address::AddressFields fields = page_address::ReadQuery(query);
    if (!fields.NamesAny()) return val::null();
    val inputs = val::object();
    // Only the inputs that the address names are set, keyed by the page's element ids; a query
    // naming only the gross wage gives {Edit1: text}.
    const auto set = [&](const char* id, const std::optional<std::u16string>& text) {
        if (text) inputs.set(id, *text);
    };
    set("Edit1", fields.GrossWage);
    set("Edit2", fields.ChildCount);
    set("Edit14", fields.ChildRelief);
    if (fields.SpouseClaimed) inputs.set("CheckBox3", *fields.SpouseClaimed);
    return inputs;
}

}  // namespace

// The names the page calls. startupSteps and assignmentSteps are two names for the same
// IntroductionSteps.
EMSCRIPTEN_BINDINGS(cista_mzda) {
    emscripten::function("calculate", &Calculate);
    emscripten::function("emptyChart", &EmptyChart);
    emscripten::function("errorBox", &ErrorBoxForMessage);
    emscripten::function("fileOpenError", &FileOpenError);
    emscripten::function("decodePanelText", &DecodePanelText);
    emscripten::function("panelShowsAlready", &PanelShowsAlready);
    emscripten::function("panelBoxIds", &PanelBoxIds);
    emscripten::function("refusedInDigitsOnlyField", &RefusedInDigitsOnlyField);
    emscripten::function("startupSteps", &IntroductionSteps);
    emscripten::function("assignmentSteps", &IntroductionSteps);
    emscripten::function("figureSteps", &FigureSteps);
    emscripten::function("chartSteps", &ChartSteps);
    emscripten::function("fragmentsToggledSteps", &FragmentsToggledSteps);
    emscripten::function("wholeProgramToggledSteps", &WholeProgramToggledSteps);
    emscripten::function("figureRows", &FigureRows);
    emscripten::function("resultFieldKeyHint", &ResultFieldKeyHint);
    emscripten::function("chartTitle", &ChartTitle);
    emscripten::function("creditWording", &CreditWording);
    emscripten::function("creditTickIntervalMs", &CreditTickIntervalMs);
    // Bound as a class so that each instance on the page keeps its own index and passes between
    // ticks.
    emscripten::class_<CreditTicker>("CreditTicker")
        .constructor<>()
        .function("tick", &CreditTicker::Tick);
    emscripten::function("pageQuery", &PageQuery);
    emscripten::function("addressInputs", &AddressInputs);
}
