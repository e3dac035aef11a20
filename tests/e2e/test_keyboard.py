"""Every explanation from the keyboard alone: after one click into "Hrubá mzda", Tab reaches
each result field in the design's order, and Enter or Space on it shows its explanation, or its
program fragment once "Zobrazit fragmenty programu" is ticked with Space."""

import unittest

import desktop
from e2e_case import SessionCase
from session import wait_until

TEXT, BUTTON, CHECK_BOX = "ROLE_TEXT", "ROLE_PUSH_BUTTON", "ROLE_CHECK_BOX"
FRAGMENTS = "Zobrazit fragmenty programu"

# The controls Tab visits from "Hrubá mzda", in the design's order, with the explanation file
# of each result field.
TAB_ORDER = [
    ("Hrubá mzda", TEXT, None),
    ("Počet dětí pro daňové úlevy", TEXT, None),
    ("Super hrubá mzda", TEXT, "SHM"),
    ("Sociální pojištění – Zaměstnanec", TEXT, "SP"),
    ("Zadání", BUTTON, None),
    (FRAGMENTS, CHECK_BOX, None),
    ("Celý program", CHECK_BOX, None),
    ("Manželka s příjmem < 68000 Kč/rok", CHECK_BOX, None),
    ("Základ daně", TEXT, "ZD"),
    ("Daň bez slev", TEXT, "DBS"),
    ("Daň se slevami", TEXT, "DSS"),
    ("Zdravotní pojištění – Zaměstnanec", TEXT, "ZP"),
    ("Čistá mzda – Zaměstnanec", TEXT, "CM"),
    ("Sociální pojištění – Zaměstnavatel", TEXT, "SPZ"),
    ("Zdravotní pojištění – Zaměstnavatel", TEXT, "ZPZ"),
    ("Vysvětlení", TEXT, None),
    ("Výpočet", BUTTON, None),
    ("Náklady zaměstnavatele – Zaměstnavatel", TEXT, "NZ"),
    ("Odvod státu", TEXT, "OS"),
    ("Výše ůlevy na dítě", TEXT, None),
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
        name, role, _ = TAB_ORDER[position % len(TAB_ORDER)]
        return self.wait_for_focus(name, role)

    def test_tab_reaches_every_result_field_and_enter_or_space_opens_its_file(self):
        # Neighbouring fields show different files, so each key press is seen on the panel.
        for key in ("Return", "space"):
            with self.subTest(key=key):
                self.start_in_gross_wage()
                for position in range(1, len(TAB_ORDER)):
                    self.tab_to(position)
                    stem = TAB_ORDER[position][2]
                    if stem:
                        self.app.key(key)
                        self.wait_for_panel(f"{stem}.txt")

    def test_space_ticks_fragments_and_enter_shows_a_fragment(self):
        names = [name for name, _, _ in TAB_ORDER]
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
