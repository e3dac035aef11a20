"""The Windows installer end to end under Wine: in a fresh Wine prefix on an X server of its own,
install silently, start the program as its Start-menu entry does, calculate with the defaults and
read the eleven fields, open an explanation, read the error box for an empty gross wage, use a
comma as the Windows decimal separator, then uninstall silently and check that nothing is left.

Wine has no bridge to the accessibility bus, so controls are found by their places in the window
(the window's facts, which the program's own tests check); texts are read through the clipboard,
which Wine shares with X.

Usage: installer_check.py SETUP_EXE
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "texts")
sys.path.insert(0, os.path.dirname(HERE))
from harness import window_facts  # noqa: E402
from harness.panel_file import decoded_text  # noqa: E402
from harness.processes import end_group, spawn, start_xvfb  # noqa: E402
from harness.waiting import HarnessError, wait_until  # noqa: E402
from harness.wine import WinePrefix  # noqa: E402

INSTALL_DIR = "drive_c/Program Files/Cista mzda"
SHORTCUT = "drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Čistá mzda.lnk"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\cista-mzda"
UNINSTALLER = r"C:\Program Files\Cista mzda\uninstall.exe"
PROGRAM = "cista-mzda.exe"
NET_WAGE = window_facts.FIGURES[6]


def program_title(program_file):
    """The error box's title: the program file's name cut at its first full stop, every
    character after the first in lower case."""
    name = program_file.split(".")[0]
    return name[:1] + name[1:].lower()


def box_parts(copied):
    """The title and the text of a message box as Ctrl+C copies them on Windows: each part
    between lines of dashes."""
    lines = copied.replace("\r\n", "\n").split("\n")
    parts = [line for line in lines if line and not line.startswith("-----")]
    return (parts + ["", ""])[:2]


def file_text(name):
    """The shipped text `name` as the panel shows it."""
    return decoded_text(os.path.join(TEXTS, name))


class WineDesktop:
    """An X server and a Wine prefix with its wineserver; everything ended by process id or
    prefix."""

    def __init__(self, folder):
        self.folder = folder
        self.log = os.path.join(folder, "wine.log")
        env = {key: value for key, value in os.environ.items()
               if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["LC_ALL"] = "C.UTF-8"
        self.wine = WinePrefix(os.path.join(folder, "prefix"), env)
        self.env = self.wine.env
        self.xvfb = None

    def start(self):
        self.xvfb, self.env["DISPLAY"] = start_xvfb(1024, 768)
        self.wine.start()

    def restart_wineserver(self):
        """Ends every Windows process of the prefix and starts its server afresh."""
        self.wine.stop_server()
        self.wine.start_server()

    def stop(self):
        self.wine.stop_server()
        if self.xvfb:
            end_group(self.xvfb)

    def run(self, command, timeout=60, check=True, capture=False):
        """Runs a command to its end. Output not asked for goes to a log file: a process that
        Wine starts (a program started by "start") would hold a pipe open."""
        if capture:
            return subprocess.run(command, env=self.env, timeout=timeout, check=check,
                                  capture_output=True, text=True, errors="replace")
        with open(self.log, "a") as log:
            return self.wine.run(command, timeout=timeout, check=check, log=log)

    def path(self, relative):
        return self.wine.path(relative)

    def xdotool(self, *arguments):
        return self.run(["xdotool", *arguments], timeout=20, capture=True).stdout.strip()

    def clipboard(self):
        result = self.run(["xclip", "-o", "-selection", "clipboard"], timeout=10, check=False,
                          capture=True)
        return result.stdout if result.returncode == 0 else None

    def copied(self, copy, what):
        """What `copy` (a function that presses the keys) puts on the clipboard: a marker held
        there first by xclip tells a new copy from a stale one, even of the same text."""
        marker = f"cista-mzda-marker-{time.monotonic_ns()}"
        marker_file = os.path.join(self.folder, "clipboard-marker")
        with open(marker_file, "w") as out:
            out.write(marker)
        # xclip serves the marker until another client takes the clipboard, then ends itself.
        holder = spawn(["xclip", "-quiet", "-i", "-selection", "clipboard", marker_file],
                       env=self.env)

        def fresh():
            text = self.clipboard()
            return text if text != marker else None

        try:
            wait_until(lambda: self.clipboard() == marker, 10, "xclip to hold the clipboard", 0.05)
            copy()
            return wait_until(fresh, 10, what, 0.05)
        finally:
            end_group(holder)

    def set_regional_decimal(self, separator):
        self.run(["wine", "reg", "add", r"HKCU\Control Panel\International", "/v", "sDecimal",
                  "/d", separator, "/f"])


class ProgramWindow:
    """The running program's window, driven by the places of its controls."""

    def __init__(self, desktop, window):
        self.desktop = desktop
        self.window = window
        geometry = desktop.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in geometry.splitlines())
        # Without a window manager Wine's X window is the client area.
        self.origin = (int(values["X"]), int(values["Y"]))

    def click(self, control):
        """A click in the middle of the control's place in the window."""
        x, y = control.middle()
        self.desktop.xdotool("mousemove", "--sync", str(self.origin[0] + x),
                             str(self.origin[1] + y), "click", "1")
        time.sleep(0.3)

    def copy_text(self, control):
        """Selects all of a control's text and copies it; Wine hands the copy to X at once."""
        self.click(control)
        return self.desktop.copied(lambda: self.desktop.xdotool("key", "ctrl+a", "ctrl+c"),
                                   "the copied text")

    def type_into(self, control, text):
        self.click(control)
        self.desktop.xdotool("key", "ctrl+a", "BackSpace")
        if text:
            self.desktop.xdotool("type", "--delay", "50", text)

    def results(self):
        return [self.copy_text(figure).strip() for figure in window_facts.FIGURES]


def find_window(desktop, name, seconds=60):
    def search():
        found = desktop.run(["xdotool", "search", "--name", name], timeout=10, check=False,
                            capture=True)
        return found.stdout.split()[0] if found.stdout.split() else None
    return wait_until(search, seconds, f"a window named {name!r}", 0.25)


def check(condition, message):
    print(("ok    " if condition else "FAIL  ") + message)
    return condition


def gone(path, seconds):
    """Whether `path` is gone, or goes within `seconds`."""
    try:
        return wait_until(lambda: not os.path.lexists(path), seconds, f"{path} to go", 0.25)
    except HarnessError:
        return False


def main(setup):
    # Whatever starts is ended again, also when the check is stopped.
    signal.signal(signal.SIGTERM, lambda signum, _: sys.exit(128 + signum))
    folder = tempfile.mkdtemp(prefix="cista-mzda-installer-")
    desktop = WineDesktop(folder)
    passed = True
    try:
        desktop.start()
        desktop.run(["wine", setup, "/S"], timeout=300)
        installed = desktop.path(INSTALL_DIR)
        texts = sorted(name for name in os.listdir(TEXTS) if name.endswith(".txt"))
        passed &= check(all(os.path.isfile(os.path.join(installed, name)) for name in texts),
                        f"the {len(texts)} texts are installed beside the program")
        passed &= check(os.path.isfile(desktop.path(SHORTCUT)), "the Start-menu entry exists")
        passed &= check(desktop.run(["wine", "reg", "query", UNINSTALL_KEY],
                                    check=False).returncode == 0,
                        "the uninstaller is registered")

        # Started through the shortcut, which names the installation folder as working folder.
        desktop.run(["wine", "start", "/unix", desktop.path(SHORTCUT)], timeout=60)
        window = ProgramWindow(desktop, find_window(desktop, window_facts.CAPTION))
        panel = window.copy_text(window_facts.PANEL)
        passed &= check(panel.replace("\r\n", "\n") == file_text("uvod.txt"),
                        "the introduction is read from the working folder")

        window.type_into(window_facts.GROSS_WAGE, window_facts.GROSS_WAGE.text)
        window.click(window_facts.CALCULATE_BUTTON)
        results = window.results()
        passed &= check(results == window_facts.DEFAULT_RESULTS, f"the eleven figures: {results}")
        # Reading the fields clicked each of them; a click on the first opens its explanation.
        first = window_facts.FIGURES[0]
        window.click(first)
        panel = window.copy_text(window_facts.PANEL)
        passed &= check(panel.replace("\r\n", "\n") == file_text(f"{first.stem}.txt"),
                        "a click on a figure opens its explanation")

        window.type_into(window_facts.GROSS_WAGE, "")
        window.click(window_facts.CALCULATE_BUTTON)
        # xdotool searches names without regard to case: the title is compared from the copy.
        title = program_title(PROGRAM)
        box = find_window(desktop, f"^{title}$", 20)
        # No window manager to activate it: the box takes the keyboard focus itself, before the
        # keys that follow reach the X server.
        desktop.xdotool("windowfocus", box)
        copied = desktop.copied(lambda: desktop.xdotool("key", "ctrl+c"), "the error box's text")
        shown_title, message = box_parts(copied)
        passed &= check(shown_title == title and
                        message == "'' is not a valid floating point value.",
                        f"the error box: title {shown_title!r}, text {message!r}")
        desktop.xdotool("key", "Return")

        # A comma as the user's decimal separator, read at the next start.
        desktop.restart_wineserver()
        desktop.set_regional_decimal(",")
        desktop.run(["wine", "start", "/unix", desktop.path(SHORTCUT)], timeout=60)
        window = ProgramWindow(desktop, find_window(desktop, window_facts.CAPTION))
        # "Hrubá mzda" takes digits only from the keyboard, but a pasted text as it is: the text
        # is typed into the relief per child, which takes any character, and pasted from there.
        relief = window.copy_text(window_facts.CHILD_RELIEF).strip()
        window.type_into(window_facts.CHILD_RELIEF, "10000,5")
        window.copy_text(window_facts.CHILD_RELIEF)
        window.click(window_facts.GROSS_WAGE)
        desktop.xdotool("key", "ctrl+a", "ctrl+v")
        window.type_into(window_facts.CHILD_RELIEF, relief)
        typed = window.copy_text(window_facts.GROSS_WAGE).strip()
        window.click(window_facts.CALCULATE_BUTTON)
        net = window.copy_text(NET_WAGE).strip()
        passed &= check(net == "8898,5",
                        f"a comma as the decimal separator: {typed!r} gives {net!r}")
        desktop.restart_wineserver()

        desktop.run(["wine", UNINSTALLER, "/S"], timeout=120)
        # The uninstaller removes the folder from a copy of itself that it starts and leaves.
        passed &= check(gone(installed, 60), "the silent uninstall leaves no installation folder")
        passed &= check(gone(desktop.path(SHORTCUT), 5),
                        "the silent uninstall leaves no Start-menu entry")
        passed &= check(desktop.run(["wine", "reg", "query", UNINSTALL_KEY],
                                    check=False).returncode != 0,
                        "the uninstaller's registration is gone")
    finally:
        desktop.stop()
        shutil.rmtree(folder, ignore_errors=True)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1])))
