#pragma once

// The page's form and places and the tests' facts, written from the form's design.

#include <string>
#include <string_view>

#include "view/form_design/form_design.h"

namespace form_design {

// Thrown for a page template that asks for something the design does not have.
struct TemplateError {
    std::string What;
};

// The page template with its placeholders filled:
//   {{caption}}                the window's caption
//   {{name <control>}}         a control's accessible name
//   {{controls <group>}}       the group's controls in the page's order, each after its label
//   {{column <group> <class>}} a column: its heading over its controls, as one group
std::string PageMarkup(const FormDesign& design, std::string_view pageTemplate);

// The web app manifest's template with its one placeholder, {{caption}}, filled as a JSON string.
std::string PageManifest(const FormDesign& design, std::string_view manifestTemplate);

// The page's style sheet of places, sizes, faces and fonts, read after its general one.
std::string PagePlaces(const FormDesign& design);

// The facts the tests that drive the window and the page from outside go by (JSON).
std::string WindowFacts(const FormDesign& design);

// The id the page gives a control: a check box's is its label's, which holds the box and its
// caption; the chart's tab stop is the button over its drawing.
std::string PagePlaceId(const ControlRow& control);
std::string PageFocusId(const ControlRow& control);

}  // namespace form_design
