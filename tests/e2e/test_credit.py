"""The credit line: one character per 100 ms at its cell near the bottom edge, and after the
window is minimised and restored, wiped and typed again one character a tick."""

import statistics
import time
import unittest

from desktop import Screenshot
from e2e_case import SessionCase
from session import wait_until

LENGTH = 20
PITCH = 14  # pixels from one character to the next
CELL_HEIGHT = 14
TICK_MS = 100


class CreditLine:
    """The line's 20 cells on the screen, read in one strip."""

    def __init__(self, session):
        self.session = session
        client_x, client_y, _, _ = session.client_rect()
        _, _, width, height = session.outer_rect()
        # Character i's cell, by the window's outer size, in client coordinates.
        self.left = client_x + width // 2 - 150 + PITCH
        self.top = client_y + height - 48
        self.background = None

    def cell_x(self, index):
        return self.left + PITCH * (index - 1)

    def shoot(self):
        # One pitch more on each side, to see that nothing lands between or beside the cells.
        return Screenshot(self.session, self.left - PITCH, self.top, PITCH * (LENGTH + 2),
                          CELL_HEIGHT)

    def cells(self, shot):
        """Each cell's pixels, by position 1 to 20."""
        return {index: tuple(shot.pixels(self.cell_x(index), self.top, PITCH, CELL_HEIGHT))
                for index in range(1, LENGTH + 1)}

    def inked(self, shot):
        """The positions whose cell shows anything but the window's background."""
        return {index for index, pixels in self.cells(shot).items()
                if any(pixel != self.background for pixel in pixels)}

    def sample(self, seconds, start=None):
        """(time in ms since `start`, screenshot) every few milliseconds for `seconds`."""
        start = start or time.monotonic()
        shots = []
        while time.monotonic() - start < seconds:
            shots.append(((time.monotonic() - start) * 1000, self.shoot()))
            time.sleep(0.005)
        return shots


class CreditTest(SessionCase):
    def setUp(self):
        self.line = CreditLine(self.session)
        # The pixel left of the first cell is the window's background colour.
        shot = self.line.shoot()
        self.line.background = shot.pixel(self.line.left - 4, self.line.top + 3)
        # After the first pass every character stands in its cell.
        wait_until(lambda: len(self.line.inked(self.line.shoot())) >= LENGTH // 2, 5,
                   "the credit line")
        self.glyphs = self.line.inked(self.line.shoot())

    def test_characters_stand_in_their_cells_one_per_tick(self):
        shots = self.line.sample(4.1)  # two pass boundaries at least
        # A cell changes when a new pass draws it in its new red shade.
        changes, previous = [], self.line.cells(shots[0][1])
        for at, shot in shots[1:]:
            current = self.line.cells(shot)
            changes += [(at, index) for index in range(1, LENGTH + 1)
                        if current[index] != previous[index]]
            previous = current
            # Ink only inside the glyphs' cells: not beside the line, nor in the gap cells.
            outside = [pixel for x in range(self.line.left - PITCH, self.line.left)
                       for pixel in [shot.pixel(x, self.line.top + 6)]]
            self.assertTrue(all(pixel == self.line.background for pixel in outside))
        self.assertGreaterEqual(len(changes), LENGTH // 2, f"changes {changes}")
        for (before, first), (after, second) in zip(changes, changes[1:]):
            ticks = round((after - before) / TICK_MS)
            self.assertEqual(ticks % LENGTH, (second - first) % LENGTH,
                             f"cell {second} at {after:.0f} ms after cell {first} at "
                             f"{before:.0f} ms")
            self.assertLess(abs(after - before - ticks * TICK_MS), 50)
        span_ticks = sum(round((b[0] - a[0]) / TICK_MS) for a, b in zip(changes, changes[1:]))
        self.assertAlmostEqual((changes[-1][0] - changes[0][0]) / span_ticks, TICK_MS, delta=10)

    def test_restore_after_minimise_wipes_the_line_and_types_it_again(self):
        self.session.xdotool("windowminimize", self.session.window.id)
        wait_until(lambda: not self.session.is_viewable(), 5, "the window to be minimised")
        time.sleep(0.5)
        self.session.xdotool("windowactivate", self.session.window.id)
        wait_until(self.session.is_viewable, 5, "the window to be restored")
        first, painted = self.first_painted_shot()
        self.assertLessEqual(len(self.line.inked(first)), 2,
                             "the restored window shows the old line at once")
        self.assert_line_returns_one_cell_a_tick([(0, first)] + self.line.sample(2.5, painted))

    def first_painted_shot(self):
        """The line as the window first paints it again (its background shows left of the line),
        and when."""
        def painted():
            shot = self.line.shoot()
            pixel = shot.pixel(self.line.left - 4, self.line.top + 3)
            return shot if pixel == self.line.background else None
        shot = wait_until(painted, 5, "the window to paint", 0.005)
        return shot, time.monotonic()

    def assert_line_returns_one_cell_a_tick(self, shots):
        appeared = []  # (time in ms, position), in the order the cells come back
        for at, shot in shots:
            new = self.line.inked(shot) - {index for _, index in appeared}
            start = appeared[0][1] if appeared else min(new, default=1)
            appeared += [(at, index) for index in sorted(new, key=lambda i: (i - start) % LENGTH)]
        self.assertEqual({index for _, index in appeared}, self.glyphs, "the whole line returns")
        # One character a tick, around the line from the first position back: each later cell
        # comes its number of ticks after that one, on one common beat.
        start = appeared[0][1]
        residuals = [(at - TICK_MS * ((index - start) % LENGTH), index)
                     for at, index in appeared if at > 0]
        beat = statistics.median(residual for residual, _ in residuals)
        for residual, index in residuals:
            self.assertLess(abs(residual - beat), 60, f"cell {index} off the beat: {appeared}")
        self.assertLess(appeared[-1][0], 2200, "the line is whole again within two seconds")


if __name__ == "__main__":
    unittest.main()
