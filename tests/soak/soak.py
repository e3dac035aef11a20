#!/usr/bin/python3
"""The soak test: a seeded random walk over the program's window on a desktop of its own (the
end-to-end layer's session: Xvfb, openbox, the session and accessibility buses). It clicks
anywhere in the window, types and pastes random texts, presses keys, minimises, restores and
resizes the window, and damages a scratch copy of the working folder (a panel file removed, or
replaced by random bytes, by a very large file, by a folder or by a FIFO).

It fails on a crash, a hang (no answer to the window manager's ping for HANG_SECONDS), a sanitizer
report, a message box without text, or memory that keeps growing.

    /usr/bin/python3 tests/soak/soak.py <program> <texts folder>

SOAK_SECONDS sets the length (DEFAULT_SECONDS; make soak passes it on), SOAK_SEED replays a walk
(the seed is printed first).
"""

import collections
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_TREE = os.path.dirname(os.path.dirname(HERE))
# The end-to-end layer's session and the helpers it shares.
sys.path[:0] = [os.path.join(SOURCE_TREE, "tests", "e2e"), os.path.join(SOURCE_TREE, "tests")]

from gi.repository import GLib  # noqa: E402
from Xlib import X  # noqa: E402
from Xlib.error import XError  # noqa: E402
from Xlib.protocol import event  # noqa: E402

import desktop  # noqa: E402
from clipboard import SelectionOwner, text_offer  # noqa: E402
from harness.window_facts import CHART, PANEL_FILE_CAPACITY  # noqa: E402
from session import DesktopSession, SessionError, end_all_sessions  # noqa: E402

DEFAULT_SECONDS = 600
HANG_SECONDS = 5
MEMORY_EVERY = 5  # seconds between two readings of the program's resident memory
# Memory keeps growing when the lowest reading of each quarter after the warm-up rises every
# quarter and the last one lies this far above the first.
GROWTH_LIMIT_MB = 96
WARM_UP_SHARE = 0.2
MEMORY_CEILING_MB = 4096
# Not strict_string_checks, unlike make sanitize: on X, libxkbcommon-x11 rightly hands strndup
# atom names without a terminating zero, which that option reports as an overflow.
SANITIZER_OPTIONS = {
    "ASAN_OPTIONS": "abort_on_error=1:detect_leaks=1:quarantine_size_mb=32:"
                    "malloc_context_size=20",
    "LSAN_OPTIONS": "suppressions=" + os.path.join(SOURCE_TREE, "tests", "sanitize", "lsan.supp")
                    + ":print_suppressions=0",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
}

LETTERS = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
           "ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇ .,;:-+*/=()[]{}<>?!@#$%&\"'\\|~^_")
EXOTIC = ["\t", "\n", "€", "ß", "→", "😀", "\u200b", "\u202e", "日本", "ﬁ", "\u0301"]
KEYS = ["Tab", "shift+Tab", "Return", "KP_Enter", "space", "BackSpace", "Delete", "Left",
        "Right", "Up", "Down", "Home", "End", "Page_Up", "Page_Down", "ctrl+a", "ctrl+c",
        "ctrl+x", "ctrl+z", "ctrl+y", "ctrl+shift+z", "ctrl+Home", "ctrl+End", "shift+End",
        "shift+Home", "Escape", "F1", "F10", "Menu", "alt+v", "alt+c", "alt+z", "ctrl+Insert",
        "shift+Delete", "Insert", "minus", "period", "comma", "0", "5", "9"]
PASTE_GESTURES = ["ctrl+v", "shift+Insert", "middle click", "context menu"]


class SoakFailure(AssertionError):
    pass


def random_text(rng, longest):
    length = rng.choice([0, 1, 2, 5, 10, 40, longest])
    parts = []
    for _ in range(rng.randint(0, length)):
        parts.append(rng.choice(EXOTIC) if rng.random() < 0.05 else rng.choice(LETTERS))
    return "".join(parts)


class SanitizedSession(DesktopSession):
    """The desktop session with the sanitizers' reports written to files in its folder."""

    def _program_env(self):
        env = super()._program_env()
        reports = os.path.join(self.folder, "sanitizer")
        for name, options in SANITIZER_OPTIONS.items():
            env[name] = f"{options}:log_path={reports}"
        return env

    def sanitizer_reports(self):
        found = []
        for path in sorted(glob.glob(os.path.join(self.folder, "sanitizer*"))):
            with open(path, errors="replace") as report:
                found.append(report.read())
        return found


class Walk:
    def __init__(self, session, rng, scratch, seconds):
        self.session = session
        self.rng = rng
        self.scratch = scratch
        self.seconds = seconds
        self.counts = collections.Counter()
        self.memory = []  # (seconds since start, resident kB)
        self.boxes = collections.Counter()
        self.panel_files = sorted(name for name in os.listdir(scratch) if name.endswith(".txt"))
        self.originals = {}
        for name in self.panel_files:
            with open(os.path.join(scratch, name), "rb") as file:
                self.originals[name] = file.read()
        self.owner = SelectionOwner(session.env["DISPLAY"])
        self.app = desktop.connect(session)
        x = session.x
        self.wm_protocols = x.intern_atom("WM_PROTOCOLS")
        self.ping_atom = x.intern_atom("_NET_WM_PING")
        self.delete_atom = x.intern_atom("WM_DELETE_WINDOW")
        # The answer to a ping goes to the root window (see ping).
        x.screen().root.change_attributes(event_mask=X.StructureNotifyMask)
        self.pings = 0
        self.steps = 0
        self.controls = self.find_controls()
        self.clicked = collections.Counter()  # clicks by control
        self.trail = collections.deque(maxlen=12)  # the last actions, for a failure's report

    def count(self, kind):
        self.counts[kind] += 1
        self.trail.append(kind)

    # --- checks after every step ---

    def check(self):
        program = self.session.program_process
        if program.poll() is not None:
            raise SoakFailure(f"the program ended with {program.returncode}")
        self.ping()
        reports = self.session.sanitizer_reports()
        if reports:
            raise SoakFailure("a sanitizer report:\n" + "\n".join(reports))

    def ping(self):
        """The window manager's ping: a program that runs its event loop answers at once."""
        x, window = self.session.x, self.session.window
        self.pings += 1
        stamp = self.pings
        message = event.ClientMessage(window=window, client_type=self.wm_protocols,
                                      data=(32, [self.ping_atom, stamp, window.id, 0, 0]))
        window.send_event(message)
        x.flush()
        deadline = time.monotonic() + HANG_SECONDS
        while time.monotonic() < deadline:
            while x.pending_events():
                received = x.next_event()
                if (received.type == X.ClientMessage
                        and received.client_type == self.wm_protocols
                        and received.data[1][0] == self.ping_atom
                        and received.data[1][1] == stamp):
                    return
            program = self.session.program_process
            if program.poll() is not None:
                raise SoakFailure(f"the program ended with {program.returncode}")
            time.sleep(0.01)
        raise SoakFailure(f"the program did not answer for {HANG_SECONDS} s")

    def read_memory(self, start):
        with open(f"/proc/{self.session.program_process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    self.memory.append((time.monotonic() - start, int(line.split()[1])))
        if self.memory and self.memory[-1][1] > MEMORY_CEILING_MB * 1024:
            raise SoakFailure(f"the program holds {self.memory[-1][1] // 1024} MB")

    def message_boxes(self):
        """The program's top-level windows other than its main one: its message boxes."""
        session = self.session
        root = session.x.screen().root
        clients = root.get_full_property(session.atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        found = []
        for wid in clients.value if clients else []:
            if wid == session.window.id:
                continue
            window = session.x.create_resource_object("window", wid)
            try:
                pid = window.get_full_property(session.atom("_NET_WM_PID"), X.AnyPropertyType)
            except XError:
                continue  # closed meanwhile
            if pid and pid.value[0] == session.program_process.pid:
                found.append(window)
        return found

    def read_boxes(self):
        for box in self.app.dialogs():
            nodes = list(self.app.all(box))
            buttons = {node.name for node in nodes
                       if node.getRole() == desktop.pyatspi.ROLE_PUSH_BUTTON}
            labels = [node.name for node in nodes
                      if node.getRole() == desktop.pyatspi.ROLE_LABEL and node.name.strip()
                      and node.name not in buttons]
            if not labels:
                raise SoakFailure(f"a message box without text (title {box.name!r})")
            text = max(labels, key=len).replace(self.scratch, "<scratch>")
            self.boxes[(box.name, text[:100])] += 1

    def handle_boxes(self, after_click):
        boxes = self.message_boxes()
        if not boxes and after_click:
            time.sleep(0.2)  # a box opened by the click is mapped a moment later
            boxes = self.message_boxes()
        if not boxes:
            return
        try:
            self.read_boxes()
        except GLib.Error:
            pass  # a box closed while it was read; the program itself is checked by ping
        # Mostly the user answers the box; now and then the walk goes on with it open.
        if self.rng.random() < 0.8:
            self.count("answer box")
            self.key(self.rng.choice(["Return", "Escape", "space"]))

    # --- acting ---

    def xdotool(self, *args, timeout=5):
        try:
            subprocess.run(["xdotool", *map(str, args)], env=self.session.env, check=True,
                           timeout=timeout, capture_output=True)
        except subprocess.TimeoutExpired:
            raise SoakFailure(f"xdotool {' '.join(map(str, args))} got no answer") from None
        except subprocess.CalledProcessError:
            pass  # a window that is gone meanwhile

    def key(self, name):
        self.xdotool("key", "--clearmodifiers", name)

    def point(self):
        x, y, width, height = self.session.client_rect()
        return x + self.rng.randrange(max(width, 1)), y + self.rng.randrange(max(height, 1))

    def click(self, button=1, repeat=1):
        x, y = self.point()
        self.xdotool("mousemove", x, y, "click", "--repeat", repeat, button)

    def act_click(self):
        button = self.rng.choices([1, 3, 2], [10, 2, 1])[0]
        repeat = self.rng.choices([1, 2, 3], [10, 2, 1])[0]
        self.count(f"click button {button}")
        self.click(button, repeat)
        if button == 3:
            self.pick_from_menu()

    def act_click_control(self):
        """A click into one of the window's controls: its fields, buttons, boxes, panel and
        chart, found once on the accessibility bus (the layout does not move them)."""
        name, (dx, dy, width, height) = self.rng.choice(self.controls)
        button = self.rng.choices([1, 3, 2], [10, 2, 1])[0]
        self.count(f"click into a control with button {button}")
        self.clicked[name] += 1
        self.trail[-1] += f" ({name})"
        x, y, _, _ = self.session.client_rect()
        self.xdotool("mousemove", x + dx + self.rng.randrange(max(width, 1)),
                     y + dy + self.rng.randrange(max(height, 1)), "click", button)
        if button == 3:
            self.pick_from_menu()

    def find_controls(self):
        x, y, _, _ = self.session.client_rect()
        roles = (desktop.pyatspi.ROLE_TEXT, desktop.pyatspi.ROLE_PUSH_BUTTON,
                 desktop.pyatspi.ROLE_CHECK_BOX)
        controls = []
        for node in self.app.all():
            if node.getRole() in roles or node.name == CHART.name:
                left, top, width, height = self.app.extents(node)
                controls.append((node.name or "a control", (left - x, top - y, width, height)))
        return controls

    def pick_from_menu(self):
        time.sleep(0.1)
        downs = self.rng.randrange(8)
        for _ in range(downs):
            self.key("Down")
        last = self.rng.choice(["Return", "Return", "Escape"])
        self.trail.append(f"menu item {downs} {last}")
        self.key(last)

    def act_type(self):
        text = random_text(self.rng, 40)
        self.count("type")
        self.trail[-1] += f" {text!r}"
        if text:
            # A letter missing from the keyboard map is typed by remapping a key first.
            self.xdotool("type", "--delay", 2, "--", text, timeout=10 + len(text))

    def act_key(self):
        name = self.rng.choice(KEYS)
        self.count("key")
        self.trail[-1] += f" {name}"
        self.key(name)

    def fill_selection(self, selection):
        """What the clipboard or the primary selection holds for the next paste."""
        kind = self.rng.choice(["nothing", "empty offer", "text", "rich text", "image", "files",
                                "large text"])
        self.count(f"{selection.lower()} holds {kind}")
        text = random_text(self.rng, 200)
        offers = {
            "nothing": None,
            "empty offer": [],
            "text": text_offer(text),
            "rich text": [("text/html", f"<b>{text}</b><i>x</i>".encode())] + text_offer(text),
            "image": [("image/png", bytes(self.rng.randrange(256) for _ in range(300)))],
            "files": [("text/uri-list", b"file:///tmp/mzda.txt\r\n")],
            "large text": text_offer(text * 50 + "9" * self.rng.randrange(20000, 60000)),
        }
        self.owner.offer(selection, offers[kind])
        time.sleep(0.03)

    def act_paste(self):
        gesture = self.rng.choice(PASTE_GESTURES)
        self.count(f"paste by {gesture}")
        if gesture == "middle click":
            self.fill_selection("PRIMARY")
            self.click(2)
            return
        self.fill_selection("CLIPBOARD")
        if gesture == "context menu":
            self.click(3)
            self.pick_from_menu()
        else:
            self.key(gesture)

    def act_minimise(self):
        self.count("minimise and restore")
        window = self.session.window.id
        self.xdotool("windowminimize", window)
        time.sleep(self.rng.uniform(0.05, 0.5))
        self.xdotool("windowactivate", window)

    def act_resize(self):
        self.count("resize")
        window = self.session.window.id
        if self.rng.random() < 0.2:
            self.xdotool("windowmove", window, self.rng.randrange(-100, 900),
                         self.rng.randrange(-50, 600))
        else:
            self.xdotool("windowsize", window, self.rng.randrange(1, 1400),
                         self.rng.randrange(1, 900))

    def act_fault(self):
        name = self.rng.choice(self.panel_files)
        path = os.path.join(self.scratch, name)
        kind = self.rng.choice(["removed", "random bytes", "too large", "large", "folder",
                                "fifo", "restored"])
        self.count(f"panel file {kind}")
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        elif os.path.lexists(path):
            os.remove(path)
        if kind == "removed":
            return
        if kind == "folder":
            os.mkdir(path)
        elif kind == "fifo":
            os.mkfifo(path)
        else:
            data = {
                "random bytes": lambda: bytes(self.rng.randrange(256)
                                              for _ in range(self.rng.randrange(1, 5000))),
                "large": lambda: self.originals[name] * (2_000_000 // len(self.originals[name])),
                "restored": lambda: self.originals[name],
            }.get(kind)
            with open(path, "wb") as file:
                if data:
                    file.write(data())
                else:  # larger than the panel takes, without writing it out
                    file.truncate(PANEL_FILE_CAPACITY + 1 + self.rng.randrange(1 << 20))

    def act_wait(self):
        self.count("wait")
        time.sleep(self.rng.uniform(0.05, 1.0))

    # --- the walk ---

    def run(self):
        actions = [(self.act_click, 12), (self.act_click_control, 25), (self.act_type, 12),
                   (self.act_key, 20), (self.act_paste, 14), (self.act_minimise, 2),
                   (self.act_resize, 3), (self.act_fault, 6), (self.act_wait, 3)]
        functions, weights = zip(*actions)
        start = time.monotonic()
        next_reading = start
        while time.monotonic() - start < self.seconds:
            action = self.rng.choices(functions, weights)[0]
            action()
            self.steps += 1
            self.check()
            self.handle_boxes(action in (self.act_click, self.act_click_control))
            if time.monotonic() >= next_reading:
                self.read_memory(start)
                next_reading += MEMORY_EVERY
        self.read_memory(start)

    def check_memory(self):
        after = [kb for seconds, kb in self.memory if seconds >= self.seconds * WARM_UP_SHARE]
        if len(after) < 8:
            return
        quarter = len(after) // 4
        lows = [min(after[i * quarter:(i + 1) * quarter]) for i in range(4)]
        rising = all(later > earlier for earlier, later in zip(lows, lows[1:]))
        if rising and lows[-1] - lows[0] > GROWTH_LIMIT_MB * 1024:
            raise SoakFailure(f"memory keeps growing: lowest resident memory per quarter "
                              f"{[low // 1024 for low in lows]} MB")

    def close(self):
        """Closes the window as the window manager's close button does; the program then ends
        and the leak check runs."""
        for _ in range(5):
            if not self.message_boxes():
                break
            self.key("Escape")
            time.sleep(0.2)
        window = self.session.window
        message = event.ClientMessage(window=window, client_type=self.wm_protocols,
                                      data=(32, [self.delete_atom, X.CurrentTime, 0, 0, 0]))
        window.send_event(message)
        self.session.x.flush()
        program = self.session.program_process
        try:
            code = program.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise SoakFailure("the program did not end within 60 s of closing its window")
        reports = self.session.sanitizer_reports()
        if reports:
            raise SoakFailure("a sanitizer report at the end:\n" + "\n".join(reports))
        if code != 0:
            raise SoakFailure(f"the program ended with {code} after its window was closed")

    def summary(self, elapsed):
        steps = self.steps
        lines = [f"{steps} actions in {elapsed:.0f} s ({steps / elapsed:.1f} per s), "
                 f"{self.pings} pings, {self.owner.answered} clipboard requests answered"]
        lines += [f"  {count:6d}  {kind}" for kind, count in sorted(self.counts.items())]
        if self.memory:
            kbs = [kb for _, kb in self.memory]
            lines.append(f"resident memory (MB): first {kbs[0] // 1024}, "
                         f"lowest {min(kbs) // 1024}, highest {max(kbs) // 1024}, "
                         f"last {kbs[-1] // 1024}, {len(kbs)} readings")
        lines.append(f"controls clicked: {len(self.clicked)} of {len(self.controls)}")
        for (title, text), count in sorted(self.boxes.items()):
            lines.append(f"  {count:6d}  box {title!r}: {text!r}")
        return "\n".join(lines)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    program, texts = argv[1:]
    seconds = float(os.environ.get("SOAK_SECONDS") or DEFAULT_SECONDS)
    seed = int(os.environ.get("SOAK_SEED") or random.SystemRandom().randrange(1 << 32))
    print(f"soak: seed {seed} (SOAK_SEED={seed} replays it), {seconds:.0f} s, "
          f"program {program}", flush=True)
    rng = random.Random(seed)
    signal.signal(signal.SIGTERM, lambda signum, _: (end_all_sessions(), os._exit(128 + signum)))
    scratch_root = tempfile.mkdtemp(prefix="cista-mzda-soak-")
    scratch = os.path.join(scratch_root, "texts")
    shutil.copytree(texts, scratch)
    session = SanitizedSession(program, scratch)
    walk = None
    start = time.monotonic()
    try:
        session.start()
        walk = Walk(session, rng, scratch, seconds)
        start = time.monotonic()
        walk.run()
        elapsed = time.monotonic() - start
        walk.check_memory()
        walk.close()
        print(walk.summary(elapsed))
        print("soak: passed", flush=True)
        return 0
    except (SoakFailure, SessionError) as failure:
        if walk:
            print(walk.summary(max(time.monotonic() - start, 1)))
        if walk:
            print("the last actions: " + "; ".join(walk.trail))
        print(f"soak: FAILED with seed {seed}: {failure}")
        print("the program wrote:\n" + session.log("program")[-4000:], flush=True)
        return 1
    finally:
        if walk:
            walk.owner.stop()
        session.stop()
        shutil.rmtree(scratch_root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
