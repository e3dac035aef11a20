"""A screen reader on the session's desktop: Debian's Orca, started with settings of its own in
the session's folder, and what it says, read from the "SPEECH OUTPUT" lines of its debug file."""

import os
import re
import time

from harness.waiting import TIME_SCALE, wait_until

# Runs /usr/bin/orca as it is, with two things changed. Its debug file is written line by line,
# so that each line can be read as soon as Orca has spoken it (Python buffers a file in blocks).
# And it neither refuses to start beside another Orca nor ends other Orcas on --replace: both
# look for every process of the user named "orca", also on other desktops; this one is ended by
# its own process id, and is not named "orca".
LAUNCHER = """
import sys
sys.argv[0] = "/usr/bin/orca"
orca = {"__name__": "orca_launcher", "__file__": sys.argv[0]}
with open(sys.argv[0]) as script:
    exec(compile(script.read(), sys.argv[0], "exec"), orca)
orca["open"] = lambda path, mode="r": open(path, mode, buffering=1)
orca["otherOrcas"] = lambda: []
orca["setProcessName"] = lambda name: None
sys.exit(orca["main"]())
"""

# One debug line: a time, then what Orca said between quotes, then its voice (or a list of
# voices, for a long text). A line that Orca says over several lines of the file is one record up
# to the next time.
RECORD_START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s?(?:\[?\{.*\}\]?)?\s*$", re.DOTALL)


class Orca:
    """Orca on the session's desktop; ended with the session, by its process id."""

    def __init__(self, session):
        self.session = session
        folder = os.path.join(session.folder, "orca")
        self.settings = os.path.join(folder, "settings")
        os.makedirs(self.settings)
        self.debug_file = os.path.join(folder, "debug.out")
        env = dict(session.env)
        # No speech server: Orca then only writes what it would say. The address is private, so
        # that no speech server of the machine is reached, and none is started.
        env.update(SPEECHD_ADDRESS="unix_socket:" + os.path.join(folder, "no-speech-server"),
                   SPEECHD_CMD="/bin/false")
        self.process = session._spawn(
            "orca", ["/usr/bin/python3", "-c", LAUNCHER, "--replace", "-u", self.settings,
                     "--debug-file", self.debug_file], env=env)

    def said(self):
        """Everything Orca has said so far, one text per utterance."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as debug:
                log = debug.read()
        except FileNotFoundError:
            return []
        starts = [match.end() for match in RECORD_START.finditer(log)]
        ends = [match.start() for match in RECORD_START.finditer(log)][1:] + [len(log)]
        spoken = (SPOKEN.match(log[start:end]) for start, end in zip(starts, ends))
        return [match.group(1) for match in spoken if match]

    def mark(self):
        """A place in what Orca says, for since()."""
        return len(self.said())

    def since(self, mark):
        return self.said()[mark:]

    def wait_to_say(self, mark, condition, what, timeout=10):
        """Waits until what Orca has said since `mark` meets `condition`; returns it."""
        def met():
            said = self.since(mark)
            return said if condition(said) else None
        try:
            return wait_until(met, timeout, what, 0.1)
        except Exception as error:
            raise AssertionError(f"{error}; Orca said: {self.since(mark)}") from None

    def wait_until_quiet(self, quiet=1.0, timeout=30):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        deadline = time.monotonic() + timeout * TIME_SCALE
        count = self.mark()
        still_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.mark()
            if now != count:
                count, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
        raise AssertionError(f"Orca kept speaking for {timeout} s")
