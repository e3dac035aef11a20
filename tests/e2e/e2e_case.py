"""The base of every end-to-end test class: one desktop session with the program for the class."""

import os
import unittest

from session import DesktopSession, wait_until  # first: it makes harness importable
import desktop
from harness import window_facts
from harness.panel_file import decoded_text

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_TREE = os.path.dirname(os.path.dirname(HERE))
PROGRAM = os.environ.get("CISTA_MZDA_PROGRAM",
                         os.path.join(SOURCE_TREE, "build", "app", "cista-mzda"))
TEXTS = os.environ.get("CISTA_MZDA_TEXTS", os.path.join(SOURCE_TREE, "texts"))

# The eleven result fields by their accessible names, in the order the calculation fills them;
# what they show after one calculation with the window's initial inputs; those inputs.
RESULT_FIELDS = [figure.name for figure in window_facts.FIGURES]
DEFAULT_RESULTS = window_facts.DEFAULT_RESULTS
DEFAULT_INPUTS = window_facts.DEFAULT_INPUTS


def file_text(name):
    """The shipped text `name` as the panel shows it."""
    return decoded_text(os.path.join(TEXTS, name))


def shown(text):
    return text.replace("\r\n", "\n").replace("\u2029", "\n")


class SessionCase(unittest.TestCase):
    """Starts the desktop and the program once for the test class and ends them after it."""

    scheme = "light"

    @classmethod
    def setUpClass(cls):
        cls.session = DesktopSession(PROGRAM, TEXTS, cls.scheme)
        cls.addClassCleanup(cls.session.stop)
        cls.session.start()
        cls.app = desktop.connect(cls.session)

    def results(self):
        return [self.app.text(self.app.field(name)) for name in RESULT_FIELDS]

    def calculate(self, inputs=None):
        """Types the inputs (the initial ones by default) and clicks "Výpočet"."""
        for name, text in (inputs or DEFAULT_INPUTS).items():
            field = self.app.field(name)
            if self.app.text(field) != text:
                self.app.replace_text(field, text)
        self.app.click(self.app.button(window_facts.CALCULATE_BUTTON.name))

    def calculate_defaults(self):
        """One successful calculation with the initial inputs; waits for its last field."""
        self.calculate()
        self.app.wait_for_text(self.app.field(RESULT_FIELDS[-1]), DEFAULT_RESULTS[-1])
        self.assertEqual(self.results(), DEFAULT_RESULTS)

    def wait_for_panel(self, file):
        """Waits until the panel shows the file as the panel's reading rules decode it."""
        expected = file_text(file)
        panel = self.app.panel()
        wait_until(lambda: shown(self.app.text(panel)) == expected, 5,
                   f"the panel to show {file}")

    def tearDown(self):
        # A test that failed with a box open must not leave it to the next test.
        for box in self.app.dialogs():
            self.app.dismiss(box)
