"""The panel's reading rules, for the modules that import them from this folder; they live in
tests/harness, which the Windows checks share (run.py puts it on the path)."""

from harness.panel_file import decoded_text

__all__ = ["decoded_text"]
