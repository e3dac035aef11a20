"""What a blind user hears: Orca, Debian's screen reader, runs on the desktop while the window is
worked from the keyboard alone. Every field is spoken with its whole text, the eleven result
fields with eleven different names, an explanation opened with Enter, Space or the "Press" action
is spoken without another key (Esc goes back), and the error box is read."""

import unittest

import desktop
from e2e_case import DEFAULT_INPUTS, DEFAULT_RESULTS, RESULT_FIELDS, SessionCase, file_text
from screen_reader import Orca
from harness.waiting import wait_until

PANEL = "Vysvětlení"
CHART = "Graf rozdělení mzdy"
CALCULATE = "Výpočet"
INPUTS = list(DEFAULT_INPUTS)
# The controls Tab visits from "Hrubá mzda", in the design's order, ending where it starts.
TAB_ORDER = [(name, "ROLE_TEXT") for name in (INPUTS[1], RESULT_FIELDS[0], RESULT_FIELDS[4])] + [
    ("Zadání", "ROLE_PUSH_BUTTON"), ("Zobrazit fragmenty programu", "ROLE_CHECK_BOX"),
    ("Celý program", "ROLE_CHECK_BOX"), ("Manželka s příjmem < 68000 Kč/rok", "ROLE_CHECK_BOX")
] + [(name, "ROLE_TEXT") for name in RESULT_FIELDS[1:4] + RESULT_FIELDS[5:9] + [PANEL]] + [
    (CALCULATE, "ROLE_PUSH_BUTTON")
] + [(name, "ROLE_TEXT") for name in RESULT_FIELDS[9:] + [INPUTS[2], INPUTS[0]]]
# Orca on a loaded machine can take its time.
SPEECH_TIMEOUT = 30
# What the error box says when "Hrubá mzda" is empty.
EMPTY_WAGE_MESSAGE = "'' is not a valid floating point value."


def first_line(stem):
    return file_text(f"{stem}.txt").split("\n")[0]


def presentation(said):
    """What Orca said of a field it moved to: how it introduced it (name and role) and the line
    it read next, without the "selected" it adds for a selected text."""
    introduction = next((index for index, s in enumerate(said) if s.endswith(" text.")), None)
    if introduction is None or introduction + 1 >= len(said):
        return None, None
    line = said[introduction + 1].removesuffix(".").removesuffix("vybráno").removesuffix(" ")
    return said[introduction], line


class ScreenReaderTest(SessionCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.orca = Orca(cls.session)
        # Orca greets the window once it has found it.
        cls.orca.wait_to_say(0, lambda said: any("Výpočet čisté mzdy" in s for s in said),
                             "Orca to present the window", timeout=30)
        cls.orca.wait_until_quiet()

    def control(self, name, role=None):
        return self.app.find(name, role)

    def focus(self, control):
        """Gives `control` the focus (as a set-up step) and waits until Orca has said so."""
        if control.getState().contains(desktop.pyatspi.STATE_FOCUSED):
            return
        mark = self.orca.mark()
        control.queryComponent().grabFocus()
        self.wait_for_focus(control)
        self.wait_to_be_named(mark, control)

    def wait_to_be_named(self, mark, control):
        """Waits until Orca has begun to present `control` (by the part of its name before a
        column, which it says however it names the control) and is done."""
        caption = control.name.split(" – ")[0]
        self.orca.wait_to_say(mark, lambda said: any(s.startswith(caption) for s in said),
                              f"Orca to present {control.name!r}", SPEECH_TIMEOUT)
        self.orca.wait_until_quiet()

    def wait_for_focus(self, control):
        wait_until(lambda: control.getState().contains(desktop.pyatspi.STATE_FOCUSED), 10,
                   f"{control.name!r} to have the focus")

    def press(self, key, control=None):
        """Presses `key` with `control` (if given) focused first; returns the mark before."""
        if control is not None:
            self.focus(control)
        mark = self.orca.mark()
        self.app.key(key)
        return mark

    def calculate_by_keyboard(self):
        self.press("space", self.app.button(CALCULATE))
        self.app.wait_for_text(self.app.field(RESULT_FIELDS[-1]), DEFAULT_RESULTS[-1])
        self.orca.wait_until_quiet()

    def tab_to(self, control):
        """Presses Tab, waits for `control` to have the focus and for Orca to be done; returns
        what Orca said."""
        mark = self.press("Tab")
        self.wait_for_focus(control)
        self.wait_to_be_named(mark, control)
        return self.orca.since(mark)

    def assert_explanation_heard(self, mark, stem, back_to=None):
        """Orca says that the explanation is shown, with its first line, without another key;
        Esc then goes back to `back_to`."""
        line = first_line(stem)

        def heard(said):
            # The line with the panel's name or after it: a control that Orca names on the way
            # may share words with it.
            named = [index for index, s in enumerate(said) if s.startswith(PANEL)]
            return named and any(line in s for s in said[named[0]:])
        self.orca.wait_to_say(mark, heard, f"Orca to say {PANEL!r} and {line!r}", SPEECH_TIMEOUT)
        if back_to is not None:
            mark = self.press("Escape")
            self.wait_for_focus(back_to)
            self.wait_to_be_named(mark, back_to)
        self.orca.wait_until_quiet()

    # --- the tests ---

    def test_a_every_field_is_spoken_with_its_whole_text_and_its_own_name(self):
        self.calculate_by_keyboard()
        self.focus(self.app.field(INPUTS[0]))
        heard = {}
        for name, role in TAB_ORDER:
            said = self.tab_to(self.control(name, getattr(desktop.pyatspi, role)))
            if role == "ROLE_TEXT" and name != PANEL:
                heard[name] = said
        texts = dict(DEFAULT_INPUTS, **dict(zip(RESULT_FIELDS, DEFAULT_RESULTS)))
        introductions = []
        for name, text in texts.items():
            with self.subTest(field=name):
                introduction, line = presentation(heard[name])
                self.assertEqual(line, text, f"Orca said {heard[name]}")
                # Orca names the field by its label, which gives the field's own name.
                self.assertTrue(introduction and introduction.startswith(name + " "),
                                f"{name!r} not named: Orca said {heard[name]}")
            if name in RESULT_FIELDS:
                introductions.append(introduction)
        # The eleven result fields sound different.
        self.assertEqual(len(set(introductions)), 11, introductions)

    def test_b_enter_and_space_on_a_field_speak_its_explanation(self):
        for key, name, stem in (("Return", "Základ daně", "ZD"),
                                ("space", "Čistá mzda – Zaměstnanec", "CM")):
            with self.subTest(key=key):
                field = self.app.field(name)
                mark = self.press(key, field)
                self.wait_for_panel(f"{stem}.txt")
                self.assert_explanation_heard(mark, stem, back_to=field)

    def test_c_press_on_a_field_and_on_the_chart_speaks_its_explanation(self):
        for name, stem in (("Odvod státu", "OS"), (CHART, "GR")):
            with self.subTest(control=name):
                self.focus(self.app.field(INPUTS[0]))
                control = self.control(CHART) if name == CHART else self.app.field(name)
                action = control.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                mark = self.orca.mark()
                action.doAction(names.index("Press"))
                self.wait_for_panel(f"{stem}.txt")
                self.assert_explanation_heard(mark, stem)

    def test_c2_press_from_inside_the_panel_speaks_the_new_explanation(self):
        for name, stem in ((RESULT_FIELDS[0], "SHM"), (CHART, "GR")):
            with self.subTest(control=name):
                field = self.app.field(RESULT_FIELDS[1])
                self.press("Return", field)
                self.wait_for_panel("ZD.txt")
                self.wait_for_focus(self.app.panel())
                self.orca.wait_until_quiet()
                control = self.control(CHART) if name == CHART else self.app.field(name)
                action = control.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                mark = self.orca.mark()
                action.doAction(names.index("Press"))
                self.wait_for_panel(f"{stem}.txt")
                # Esc goes back to the pressed field, or from the chart to where the user was.
                self.assert_explanation_heard(mark, stem,
                                              back_to=field if name == CHART else control)

    def test_d_the_error_box_is_read(self):
        wage = self.app.field(INPUTS[0])
        self.focus(wage)
        self.app.key("ctrl+a", "BackSpace")
        self.app.wait_for_text(wage, "")
        try:
            mark = self.press("space", self.app.button(CALCULATE))
            _, title, labels = self.app.wait_for_error_box()
            self.assertIn(EMPTY_WAGE_MESSAGE, labels)
            # The box's kind and title, its message, and its button.
            said = self.orca.wait_to_say(
                mark, lambda said: any(title in s for s in said)
                and EMPTY_WAGE_MESSAGE in said and any(s.startswith("OK ") for s in said),
                "Orca to read the error box", SPEECH_TIMEOUT)
            self.assertLess(next(i for i, s in enumerate(said) if title in s),
                            said.index(EMPTY_WAGE_MESSAGE))
        finally:
            if self.app.dialogs():
                self.app.key("Return")
                wait_until(lambda: not self.app.dialogs(), 5, "the error box to close")
            self.app.replace_text(wage, DEFAULT_INPUTS[INPUTS[0]])


if __name__ == "__main__":
    unittest.main()
