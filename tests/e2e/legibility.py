"""Legibility measured from the screen's pixels: the contrast of each kind of text in the window
with its own background, after one calculation."""

import desktop
from desktop import text_contrast
from harness.window_facts import CHART
from session import wait_until

ORDINARY = 4.5  # ordinary text
DESIGN_RED = 3.0  # the design's red bold "Odvod státu" on its tint (3.2:1) and on the window


def whole(box):
    return box


def right_of_indicator(box):
    x, y, width, height = box
    return (x + 18, y, width - 18, height)


def title_strip(box):
    x, y, width, height = box
    return (x + 2, y + 2, width - 4, 16)


def panel_corner(box):
    x, y, width, height = box
    return (x, y, 300, 40)


# (accessible name, role, the part of the control that holds the text, least contrast)
CASES = [
    ("Super hrubá mzda", "ROLE_TEXT", whole, ORDINARY),
    ("Čistá mzda – Zaměstnanec", "ROLE_TEXT", whole, ORDINARY),
    ("Náklady zaměstnavatele – Zaměstnavatel", "ROLE_TEXT", whole, ORDINARY),
    ("Odvod státu", "ROLE_TEXT", whole, DESIGN_RED),
    ("Hrubá mzda", "ROLE_LABEL", whole, ORDINARY),
    ("Zaměstnanec", "ROLE_LABEL", whole, ORDINARY),
    ("Odvod státu", "ROLE_LABEL", whole, DESIGN_RED),
    ("Výpočet", "ROLE_PUSH_BUTTON", whole, ORDINARY),
    ("Celý program", "ROLE_CHECK_BOX", right_of_indicator, ORDINARY),
    (CHART.name, None, title_strip, ORDINARY),
]


class LegibilityCases:
    """Mixed into a session test class; its scheme chooses the desktop's colours."""

    def test_every_kind_of_text_keeps_its_contrast(self):
        self.calculate_defaults()
        self.app.click(self.app.button("Zadání"))  # the focus leaves the fields
        self.app.park_pointer()
        panel = self.app.panel()
        wait_until(lambda: self.app.text(panel).strip(), 5, "the panel's text")
        measured = [("panel", text_contrast(self.session, panel_corner(self.app.extents(panel))),
                     ORDINARY)]
        for name, role, part, least in CASES:
            control = self.app.find(name, role and getattr(desktop.pyatspi, role))
            measured.append((f"{name} ({role or 'chart'})",
                             text_contrast(self.session, part(self.app.extents(control))), least))
        report = "\n".join(f"{what}: {ratio:.2f}:1, ink {ink} on {background}"
                           for what, (ratio, ink, background), _ in measured)
        print(f"\n{self.scheme} scheme:\n{report}")
        for what, (ratio, ink, background), least in measured:
            with self.subTest(text=what):
                self.assertGreaterEqual(round(ratio, 2), least,
                                        f"{what}: ink {ink} on {background}")
