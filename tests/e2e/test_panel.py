"""The explanation panel: a click on a figure or on the chart loads its file, "Celý program" the
whole program; the panel and the chart speak to screen readers."""

import unittest

import desktop
from e2e_case import SessionCase, file_text, shown
from harness.window_facts import ASSIGNMENT_BUTTON, CHART, PANEL
from session import wait_until

CHART_NAME = CHART.name


class PanelTest(SessionCase):
    def test_panel_has_its_accessible_name_and_zadani_shows_the_assignment(self):
        panel = self.app.find(PANEL.name, desktop.pyatspi.ROLE_TEXT, timeout=1)
        # The panel starts on the introduction: another file first, so that the button is seen
        # to bring it back.
        self.app.click(self.app.field("Super hrubá mzda"))
        self.wait_for_panel("SHM.txt")
        self.app.click(self.app.button(ASSIGNMENT_BUTTON.name))
        expected = file_text("uvod.txt")
        wait_until(lambda: shown(self.app.text(panel)) == expected, 5,
                   "the named panel to show uvod.txt")

    def test_click_on_a_figure_or_the_chart_loads_its_explanation(self):
        cases = [("Super hrubá mzda", "SHM.txt"),
                 ("Zdravotní pojištění – Zaměstnavatel", "ZPZ.txt"),
                 ("Odvod státu", "OS.txt")]
        for name, file in cases:
            with self.subTest(figure=name):
                self.app.click(self.app.field(name))
                self.wait_for_panel(file)
        # The chart takes a click anywhere, also before any calculation.
        self.app.click(self.app.find(CHART_NAME), at=(20, 40))
        self.wait_for_panel("GR.txt")

    def test_whole_program_and_fragments(self):
        whole = self.app.check_box("Celý program")
        fragments = self.app.check_box("Zobrazit fragmenty programu")
        self.app.click(whole)
        self.wait_for_panel("CP.txt")
        self.assertTrue(self.app.is_checked(whole))
        self.assertTrue(self.app.is_checked(fragments))
        # With fragments shown a figure click ends with the figure's program fragment.
        self.app.click(self.app.field("Super hrubá mzda"))
        self.wait_for_panel("SHM_P.txt")
        # Unticking the fragments shows the introduction and unticks both.
        self.app.click(fragments)
        self.wait_for_panel("uvod.txt")
        wait_until(lambda: not self.app.is_checked(whole), 5, "Celý program to be unticked")
        self.assertFalse(self.app.is_checked(fragments))

    def test_chart_describes_its_slices_after_each_refill(self):
        chart = self.app.find(CHART_NAME)
        cases = [({"Hrubá mzda": "10000", "Počet dětí pro daňové úlevy": "1",
                   "Výše ůlevy na dítě": "1117"}, "Mzda 13400, Soc. 451, Zdrav. 650, Daň 0"),
                 ({"Hrubá mzda": "30000", "Počet dětí pro daňové úlevy": "0",
                   "Výše ůlevy na dítě": "1117"}, "Mzda 40200, Soc. 1350, Zdrav. 1950, Daň 3960")]
        for inputs, description in cases:
            with self.subTest(description=description):
                self.calculate(inputs)
                wait_until(lambda: chart.clear_cache() or chart.description == description, 5,
                           f"the chart's description {description!r} "
                           f"(it reads {chart.description!r})")
        self.assertEqual(chart.name, CHART_NAME)


if __name__ == "__main__":
    unittest.main()
