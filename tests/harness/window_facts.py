"""The program's window as the tests outside it see it, read from window_facts.json, which the
build writes from the form's design (build/window_facts.json, or where CISTA_MZDA_WINDOW_FACTS
names): its caption,
each control's design name, accessible name and place in the client area once the window is set
up, the result fields in figure order with the stem of the file each one explains, the chart's
stem, the inputs' initial texts and the figures they give, and the most bytes the panel reads.
The window's own unit test (tests/ui/window/window_facts_test.cpp) compares the facts the writer
gives with the window built from the same design."""

import json
import os
from typing import NamedTuple, Optional, Tuple


class Control(NamedTuple):
    object_name: str  # the design's name, also the Qt object name
    name: str  # the accessible name
    place: Tuple[int, int, int, int]  # left, top, width, height in the client area
    text: Optional[str] = None  # an input's initial text
    stem: Optional[str] = None  # "<stem>.txt" explains the control's figure

    def middle(self):
        left, top, width, height = self.place
        return left + width // 2, top + height // 2


def _control(entry):
    return Control(entry["object"], entry["name"], tuple(entry["place"]), entry.get("text"),
                   entry.get("stem"))


SOURCE_TREE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FACTS_FILE = os.environ.get("CISTA_MZDA_WINDOW_FACTS",
                            os.path.join(SOURCE_TREE, "build", "window_facts.json"))
try:
    with open(FACTS_FILE, encoding="utf-8") as _file:
        _facts = json.load(_file)
except FileNotFoundError as _error:
    raise SystemExit(f"{FACTS_FILE} is missing: the build writes it (make build)") from _error

CAPTION = _facts["caption"]
PANEL_FILE_CAPACITY = _facts["panel_file_capacity"]
# Every control but the result fields, by its design name.
CONTROLS = {entry["object"]: _control(entry) for entry in _facts["controls"]}
# The result fields, in the order the calculation fills them.
FIGURES = [_control(entry) for entry in _facts["figures"]]
DEFAULT_RESULTS = list(_facts["default_results"])

GROSS_WAGE = CONTROLS["Edit1"]
CHILD_RELIEF = CONTROLS["Edit14"]
CALCULATE_BUTTON = CONTROLS["Button1"]
ASSIGNMENT_BUTTON = CONTROLS["Button2"]
FRAGMENTS_BOX = CONTROLS["CheckBox1"]
WHOLE_PROGRAM_BOX = CONTROLS["CheckBox2"]
PANEL = CONTROLS["Memo1"]
CHART = CONTROLS["Chart1"]

# The inputs' initial texts by accessible name, in tab order.
DEFAULT_INPUTS = {control.name: control.text for control in CONTROLS.values() if control.text}
# The stem of the file each figure and the chart explain, by accessible name.
STEMS = {control.name: control.stem for control in FIGURES + [CHART]}
