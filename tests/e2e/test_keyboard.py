"""Every explanation from the keyboard alone: after one click into "Hrubá mzda", Tab reaches
each result field in the design's order, and Enter or Space on it shows its explanation, or its
program fragment once "Zobrazit fragmenty programu" is ticked with Space."""

import unittest

import desktop
from e2e_case import SessionCase
from harness.window_facts import STEMS
from session import wait_until

TEXT, BUTTON, CHECK_BOX = "ROLE_TEXT", "ROLE_PUSH_BUTTON", "ROLE_CHECK_BOX"
FRAGMENTS = "Zobrazit fragmenty programu"

# The controls Tab visits from "Hrubá mzda", in the design's order; a result field's
# explanation file is the one the figure table names (STEMS).
TAB_ORDER = [
    ("Hrubá mzda", TEXT),
    ("Počet dětí pro daňové úlevy", TEXT),
    ("Super hrubá mzda", TEXT),
    ("Sociální pojištění – Zaměstnanec", TEXT),
    ("Zadání", BUTTON),
    (FRAGMENTS, CHECK_BOX),
    ("Celý program", CHECK_BOX),
    ("Manželka s příjmem < 68000 Kč/rok", CHECK_BOX),
    ("Základ daně", TEXT),
    ("Daň bez slev", TEXT),
    ("Daň se slevami", TEXT),
    ("Zdravotní pojištění – Zaměstnanec", TEXT),
    ("Čistá mzda – Zaměstnanec", TEXT),
    ("Sociální pojištění – Zaměstnavatel", TEXT),
    ("Zdravotní pojištění – Zaměstnavatel", TEXT),
    ("Vysvětlení", TEXT),
    ("Výpočet", BUTTON),
    ("Náklady zaměstnavatele – Zaměstnavatel", TEXT),
    ("Odvod státu", TEXT),
    ("Výše ůlevy na dítě", TEXT),
]


class KeyboardTest(SessionCase):
    def control(self, name, role):
        return self.app.find(name, getattr(desktop.pyatspi, role))

    def wait_for_focus(self, name, role):
        control = self.control(name, role)
        wait_until(lambda: control.getState().contains(desktop.pyatspi.STATE_FOCUSED), 5,
                   f"{name!r} to have the focus")
        return control

    def start_in_gross_wage(self):
        self.app.click(self.app.field("Hrubá mzda"))
        self.wait_for_focus("Hrubá mzda", TEXT)

    def tab_to(self, position):
        """Presses Tab once and waits for the control at `position` of the order to have the
        focus."""
        self.app.key("Tab")
        name, role = TAB_ORDER[position % len(TAB_ORDER)]
        return self.wait_for_focus(name, role)

    def test_tab_reaches_every_result_field_and_enter_or_space_opens_its_file(self):
        # Neighbouring fields show different files, so each key press is seen on the panel.
        for key in ("Return", "space"):
            with self.subTest(key=key):
                self.start_in_gross_wage()
                for position in range(1, len(TAB_ORDER)):
                    self.tab_to(position)
                    stem = STEMS.get(TAB_ORDER[position][0])
                    if stem:
                        self.app.key(key)
                        self.wait_for_panel(f"{stem}.txt")

    def test_space_ticks_fragments_and_enter_shows_a_fragment(self):
        names = [name for name, _ in TAB_ORDER]
        box_position = names.index(FRAGMENTS)
        field_position = names.index("Základ daně")
        self.start_in_gross_wage()
        for position in range(1, box_position + 1):
            self.tab_to(position)
        box = self.control(FRAGMENTS, CHECK_BOX)
        self.app.key("space")
        wait_until(lambda: self.app.is_checked(box), 5, "the fragments to be ticked")
        for position in range(box_position + 1, field_position + 1):
            self.tab_to(position)
        self.app.key("Return")
        self.wait_for_panel("ZD_P.txt")
        # Round the order again to untick the box: that shows the introduction.
        for position in range(field_position + 1, len(TAB_ORDER) + box_position + 1):
            self.tab_to(position)
        self.app.key("space")
        wait_until(lambda: not self.app.is_checked(box), 5, "the fragments to be unticked")
        self.wait_for_panel("uvod.txt")


if __name__ == "__main__":
    unittest.main()
