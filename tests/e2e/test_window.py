"""The window on a real desktop: its caption and frame, one calculation, and its error boxes."""

import os
import unittest

from e2e_case import DEFAULT_RESULTS, PROGRAM, SessionCase
from harness.window_facts import CAPTION
from session import SCREEN_HEIGHT, SCREEN_WIDTH

OVERFLOW_MESSAGE = "Floating point overflow."


def program_title():
    """The program file's name cut at its first full stop, all but the first letter lower case."""
    name = os.path.basename(PROGRAM).split(".")[0]
    return name[:1] + name[1:].lower()


def real_message(text):
    return f"'{text}' is not a valid floating point value."


class WindowTest(SessionCase):
    def test_caption_and_outer_size_centred_under_the_frame(self):
        self.assertEqual(self.session.caption(), CAPTION)
        left, right, top, bottom = self.session.frame_extents()
        self.assertGreater(top, 0, "the window manager gives the window a title bar")
        x, y, width, height = self.session.outer_rect()
        self.assertEqual((width, height), (800, 600))
        self.assertEqual((x, y), ((SCREEN_WIDTH - 800) // 2, (SCREEN_HEIGHT - 600) // 2))
        client = self.session.client_rect()
        self.assertEqual(client[2:], (800 - left - right, 600 - top - bottom))

    def test_default_calculation_fills_the_eleven_fields(self):
        self.calculate_defaults()
        # Nothing carries over from one command to the next.
        self.calculate_defaults()

    def test_empty_gross_wage_shows_the_conversion_error_and_changes_nothing(self):
        self.calculate_defaults()
        self.app.replace_text(self.app.field("Hrubá mzda"), "")
        self.app.click(self.app.button("Výpočet"))
        box, title, texts = self.app.wait_for_error_box()
        self.assertEqual(title, program_title())
        self.assertIn(real_message(""), texts)
        self.app.dismiss(box)
        self.assertEqual(self.results(), DEFAULT_RESULTS)
        self.calculate_defaults()

    def test_overflow_keeps_the_fields_after_the_failing_figure(self):
        self.calculate_defaults()
        # 20000: super-gross 134 % = 26800, a base already in whole hundreds, 15 % tax = 4020.
        self.calculate({"Hrubá mzda": "20000", "Počet dětí pro daňové úlevy": "2",
                        "Výše ůlevy na dítě": "1e308"})
        box, title, texts = self.app.wait_for_error_box()
        self.assertEqual(title, program_title())
        self.assertIn(OVERFLOW_MESSAGE, texts)
        self.app.dismiss(box)
        self.assertEqual(self.results(), ["26800", "26800", "4020"] + DEFAULT_RESULTS[3:])
        # A later successful command overwrites all eleven.
        self.calculate_defaults()

    def test_error_box_shows_markup_as_typed(self):
        for typed in ("<b>5</b>", "&lt;", "<img src=x>"):
            with self.subTest(typed=typed):
                self.calculate({"Výše ůlevy na dítě": typed})
                box, _, texts = self.app.wait_for_error_box()
                self.app.dismiss(box)
                self.assertIn(real_message(typed), texts)
        self.app.replace_text(self.app.field("Výše ůlevy na dítě"), "1117")

    def test_context_menu_speaks_czech(self):
        items = self.app.context_menu_items(self.app.field("Hrubá mzda"))
        self.assertLessEqual({"Zpět", "Vyjmout", "Kopírovat", "Vložit", "Vybrat vše"}, items)
        self.assertFalse({"Undo", "Cut", "Copy", "Paste", "Select All"} & items, sorted(items))


if __name__ == "__main__":
    unittest.main()
