#!/usr/bin/python3
"""Runs the end-to-end tests: all modules (each in a process of its own, since one process talks
to one desktop's buses), or the modules named on the command line.

    /usr/bin/python3 tests/e2e/run.py [test_window test_panel ...]
"""

import glob
import os
import signal
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
# The modules here and the helpers they share with the soak test and the Windows checks.
sys.path[:0] = [HERE, os.path.dirname(HERE)]
from harness.waiting import TIME_SCALE  # noqa: E402

MODULE_TIMEOUT = 90 * TIME_SCALE
# The screen reader takes its time to speak (ctest gives that module as long).
MODULE_TIMEOUTS = {"test_screen_reader": 300 * TIME_SCALE,
                   "test_page_screen_reader": 300 * TIME_SCALE}


def run_module(name):
    sys.dont_write_bytecode = True
    from session import end_all_sessions

    def stopped(signum, _frame):
        end_all_sessions()
        os._exit(128 + signum)

    signal.signal(signal.SIGTERM, stopped)
    suite = unittest.defaultTestLoader.loadTestsFromName(name)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    return 0 if result.wasSuccessful() else 1


def main(names):
    if len(names) == 1:
        return run_module(names[0])
    names = names or sorted(os.path.basename(path)[:-3]
                            for path in glob.glob(os.path.join(HERE, "test_*.py")))
    failed = []
    for name in names:
        start = time.monotonic()
        child = subprocess.Popen([sys.executable, "-B", __file__, name])
        try:
            code = child.wait(timeout=MODULE_TIMEOUTS.get(name, MODULE_TIMEOUT))
        except subprocess.TimeoutExpired:
            child.terminate()  # it ends its own desktop first
            try:
                child.wait(timeout=10)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()
            code = "timeout"
        print(f"== {name}: {'ok' if code == 0 else 'FAILED'} in "
              f"{time.monotonic() - start:.1f} s", flush=True)
        if code != 0:
            failed.append(name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
