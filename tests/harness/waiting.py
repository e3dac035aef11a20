"""Waiting on a condition, always with a deadline."""

import os
import select
import time

# Every time limit is multiplied by this: an emulated program (scripts/arm runs the ARM builds
# under qemu) is several times slower than a native one. Limits are only ever reached by a fault.
TIME_SCALE = float(os.environ.get("CISTA_MZDA_E2E_TIME_SCALE", "1"))


class HarnessError(RuntimeError):
    """A deadline passed or a process the tests started misbehaved."""


def wait_until(condition, timeout, what, interval=0.02):
    """Polls `condition` until it returns something true, and returns that; raises HarnessError
    after `timeout` seconds (times TIME_SCALE)."""
    timeout *= TIME_SCALE
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise HarnessError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def read_line(fd, timeout, what):
    """Reads one line that a child writes to the pipe `fd`, within `timeout` seconds (times
    TIME_SCALE)."""
    deadline = time.monotonic() + timeout * TIME_SCALE
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise HarnessError(f"timed out waiting for {what}")
        chunk = os.read(fd, 4096)
        if not chunk:
            raise HarnessError(f"{what}: the process closed its pipe")
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()
