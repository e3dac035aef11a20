"""Legibility under a dark colour scheme (qt6ct's "darker" palette)."""

import unittest

from e2e_case import SessionCase
from legibility import LegibilityCases


class DarkSchemeTest(LegibilityCases, SessionCase):
    scheme = "dark"


if __name__ == "__main__":
    unittest.main()
