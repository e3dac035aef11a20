"""Legibility under the desktop's default light colours."""

import unittest

from e2e_case import SessionCase
from legibility import LegibilityCases


class LightSchemeTest(LegibilityCases, SessionCase):
    scheme = "light"


if __name__ == "__main__":
    unittest.main()
