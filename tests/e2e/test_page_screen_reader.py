"""What a blind user hears on the web page: Orca and chromium with its accessibility on, the page
worked from the keyboard alone. "Výpočet" says the result in one sentence; Enter on a result
field takes the focus into the explanation, which Orca names with its first line; Esc goes back
to the field."""

import unittest

from gi.repository import GLib

import desktop
from e2e_case import file_text
from harness.waiting import wait_until
from page_session import PageSession, page_available
from screen_reader import Orca

PANEL = "Vysvětlení"
CALCULATE = "Výpočet"
RESULT_SENTENCE = "Čistá mzda 8899 Kč"
FIELD = "Super hrubá mzda"
# Orca on a loaded machine can take its time, and chromium more.
SPEECH_TIMEOUT = 40
# Far shorter than an explanation, which a live region would read in one piece.
MAX_UTTERANCE = 300


def first_line(stem):
    return file_text(f"{stem}.txt").split("\n")[0]


class PageScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = page_available()
        if missing:
            raise unittest.SkipTest(missing)
        cls.session = PageSession()
        cls.addClassCleanup(cls.session.stop)
        cls.session.start()
        cls.orca = Orca(cls.session)
        cls.app = desktop.connect(cls.session)
        # The page is ready once the figures can be calculated; Orca has greeted it by then.
        cls.calculate = cls.find(CALCULATE, desktop.pyatspi.ROLE_PUSH_BUTTON, timeout=60)
        cls.orca.wait_to_say(0, lambda said: any("Výpočet čisté mzdy" in s for s in said),
                             "Orca to present the page", timeout=60)
        cls.orca.wait_until_quiet(quiet=2)

    @classmethod
    def find(cls, name, role, timeout=10):
        """The one control of the page with this name and role. The page's tree is deeper than
        the window's."""
        def lookup():
            try:
                found = [node for node in cls.app.all(max_depth=30)
                         if node.name == name and node.getRole() == role]
            except GLib.GError:
                # Chromium rebuilds its tree while the page loads: a node read a moment ago may
                # be gone. Look again.
                return None
            return found[0] if len(found) == 1 else None
        return wait_until(lookup, timeout, f"one control named {name!r}", 0.2)

    def field(self, name):
        return self.find(name, desktop.pyatspi.ROLE_ENTRY)

    @staticmethod
    def focused(control):
        return control.getState().contains(desktop.pyatspi.STATE_FOCUSED)

    def focus(self, control):
        """Gives `control` the focus (a set-up step) and waits until Orca is done with it."""
        if not self.focused(control):
            control.queryComponent().grabFocus()
            wait_until(lambda: self.focused(control), 10, f"{control.name!r} to have the focus")
        self.orca.wait_until_quiet()

    def press(self, key, control):
        self.focus(control)
        mark = self.orca.mark()
        self.app.key(key)
        return mark

    def test_a_calculate_says_the_result(self):
        mark = self.press("space", self.calculate)
        self.orca.wait_to_say(mark, lambda said: any(RESULT_SENTENCE in s for s in said),
                              f"Orca to say {RESULT_SENTENCE!r}", SPEECH_TIMEOUT)
        self.orca.wait_until_quiet()

    def test_b_enter_opens_the_explanation_and_esc_goes_back(self):
        # Its explanation's first line differs from its name: "Superhrubá mzda".
        field = self.field(FIELD)
        line = first_line("SHM")
        mark = self.press("Return", field)
        said = self.orca.wait_to_say(
            mark, lambda said: any(s.startswith(PANEL) for s in said)
            and any(line in s for s in said),
            f"Orca to say {PANEL!r} and {line!r}", SPEECH_TIMEOUT)
        # The panel's name comes first, then its line, and not the whole explanation.
        self.assertLessEqual(next(i for i, s in enumerate(said) if s.startswith(PANEL)),
                             next(i for i, s in enumerate(said) if line in s), said)
        self.assertFalse([s for s in said if len(s) > MAX_UTTERANCE], said)
        self.orca.wait_until_quiet()
        mark = self.orca.mark()
        self.app.key("Escape")
        wait_until(lambda: self.focused(field), 10, "the field to have the focus again")
        self.orca.wait_to_say(mark, lambda said: any(s.startswith(FIELD) for s in said),
                              "Orca to name the field again", SPEECH_TIMEOUT)
        self.orca.wait_until_quiet()


if __name__ == "__main__":
    unittest.main()
