"""Every explanation through a screen reader: the standard "Press" action of each result field
and of the chart, run over AT-SPI as a screen reader's "activate" runs it, shows the control's
explanation, or its program fragment once "Zobrazit fragmenty programu" is ticked."""

import unittest

from e2e_case import SessionCase
from harness.window_facts import CHART, FIGURES
from session import wait_until

PRESS = "Press"
CHART_NAME = CHART.name
# A result field's tooltip, and then how to open its explanation from the keyboard.
FIELD_DESCRIPTION = ('Po stisku tlačítka "Výpočet" zde obdržíte údaje související se mzdou. '
                     "Enter nebo mezerník zobrazí vysvětlení.")

# Each result field by its accessible name, in figure order, and the chart, with the stem of
# the explanation file each one opens.
EXPLANATIONS = [(control.name, control.stem) for control in FIGURES + [CHART]]


def action_names(control):
    action = control.queryAction()
    return [action.getName(index) for index in range(action.nActions)]


def act(control, name=PRESS):
    """Runs the control's action of that name, as a screen reader does."""
    control.queryAction().doAction(action_names(control).index(name))


class PressActionTest(SessionCase):
    def control(self, name):
        if name == CHART_NAME:
            return self.app.find(CHART_NAME)
        return self.app.field(name)

    def test_every_field_and_the_chart_offers_press_and_each_field_names_its_keys(self):
        for name, _ in EXPLANATIONS:
            with self.subTest(control=name):
                control = self.control(name)
                self.assertIn(PRESS, action_names(control))
                if name != CHART_NAME:
                    self.assertEqual(control.description, FIELD_DESCRIPTION)
        # The chart takes no focus, the fields do.
        self.assertNotIn("SetFocus", action_names(self.control(CHART_NAME)))
        self.assertIn("SetFocus", action_names(self.control(EXPLANATIONS[0][0])))

    def test_press_opens_each_explanation(self):
        # Neighbours show different files, so each action is seen on the panel.
        for name, stem in EXPLANATIONS:
            with self.subTest(control=name):
                act(self.control(name))
                self.wait_for_panel(f"{stem}.txt")

    def test_press_opens_a_fragment_when_fragments_are_ticked(self):
        fragments = self.app.check_box("Zobrazit fragmenty programu")
        act(fragments, "Toggle")
        wait_until(lambda: self.app.is_checked(fragments), 5, "the fragments to be ticked")
        try:
            for name, stem in (EXPLANATIONS[0], EXPLANATIONS[-1]):
                with self.subTest(control=name):
                    act(self.control(name))
                    self.wait_for_panel(f"{stem}_P.txt")
        finally:
            act(fragments, "Toggle")
            wait_until(lambda: not self.app.is_checked(fragments), 5,
                       "the fragments to be unticked")


if __name__ == "__main__":
    unittest.main()
