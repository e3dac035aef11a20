"""The Windows installer end to end under Wine: in a fresh Wine prefix on an X server of its own,
install silently, start the program as its Start-menu entry does, calculate with the defaults and
read the eleven fields, open an explanation, read the error box for an empty gross wage, use a
comma as the Windows decimal separator, then uninstall silently and check that nothing is left.

Wine has no bridge to the accessibility bus, so controls are found by the window's design
coordinates; texts are read through the clipboard, which Wine shares with X.

Usage: installer_check.py SETUP_EXE
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "texts")
# The panel's reading rules, shared with the end-to-end layer.
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from panel_file import decoded_text  # noqa: E402
INSTALL_DIR = "drive_c/Program Files/Cista mzda"
SHORTCUT = "drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Čistá mzda.lnk"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\cista-mzda"
UNINSTALLER = r"C:\Program Files\Cista mzda\uninstall.exe"
CAPTION = "Výpočet čisté mzdy"
PROGRAM = "cista-mzda.exe"

# The design's controls: left, top, width, height in the window's client area.
EDIT1 = (8, 26, 121, 21)
EDIT14 = (192, 72, 88, 21)
BUTTON1 = (304, 519, 75, 25)
MEMO1 = (304, 8, 481, 505)
RESULT_FIELDS = [(8, 175, 98), (8, 221, 98), (8, 267, 98), (8, 313, 98), (8, 393, 121),
                 (8, 440, 121), (8, 488, 121), (168, 393, 121), (168, 440, 121),
                 (168, 488, 121), (168, 528, 121)]
DEFAULT_RESULTS = ["13400", "13400", "2010", "0", "451", "650", "8899", "900", "2500", "13400",
                   "4501"]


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


def wait_until(what, condition, seconds=30):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.25)


def file_text(name):
    """The shipped text `name` as the panel shows it."""
    return decoded_text(os.path.join(TEXTS, name))


class WineDesktop:
    """Xvfb and a Wine prefix with its wineserver; everything ended by process id or prefix."""

    def __init__(self, folder):
        self.prefix = os.path.join(folder, "prefix")
        self.log = os.path.join(folder, "wine.log")
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEARCH="win64", WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL="C.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.xvfb = None
        self.wineserver = None

    def start(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise AssertionError("Xvfb gave no display number")
        self.env["DISPLAY"] = f":{number}"
        # The server first, so that every Wine process of the check shares it.
        os.makedirs(self.prefix)
        self.start_wineserver()
        self.run(["wine", "wineboot", "-i"], timeout=300)
        fonts = os.path.join(self.prefix, "drive_c/windows/Fonts")
        os.makedirs(fonts, exist_ok=True)
        for font in os.listdir("/usr/share/wine/fonts"):
            shutil.copy(os.path.join("/usr/share/wine/fonts", font), fonts)

    def start_wineserver(self):
        """A wineserver kept running for the prefix; it stays in the foreground."""
        self.wineserver = subprocess.Popen(["wineserver", "-p"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)

    def stop_wineserver(self):
        """Ends the prefix's wineserver and every Windows process in it."""
        if self.wineserver:
            subprocess.run(["wineserver", "-k"], env=self.env, timeout=30, check=False)
            try:
                self.wineserver.wait(timeout=60)
            except subprocess.TimeoutExpired:
                self.wineserver.kill()
                self.wineserver.wait(timeout=10)
            self.wineserver = None

    def stop(self):
        self.stop_wineserver()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=10)

    def run(self, command, timeout=60, check=True, capture=False):
        """Runs a command to its end. Output not asked for goes to a log file: a process that
        Wine starts (wineserver -p, a program started by "start") would hold a pipe open."""
        if capture:
            return subprocess.run(command, env=self.env, timeout=timeout, check=check,
                                  capture_output=True, text=True, errors="replace")
        with open(self.log, "a") as log:
            return subprocess.run(command, env=self.env, timeout=timeout, check=check,
                                  stdout=log, stderr=log, stdin=subprocess.DEVNULL)

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def xdotool(self, *arguments):
        return self.run(["xdotool", *arguments], timeout=20, capture=True).stdout.strip()

    def clipboard(self):
        result = self.run(["xclip", "-o", "-selection", "clipboard"], timeout=10, check=False,
                          capture=True)
        return result.stdout if result.returncode == 0 else None

    def set_regional_decimal(self, separator):
        self.run(["wine", "reg", "add", r"HKCU\Control Panel\International", "/v", "sDecimal",
                  "/d", separator, "/f"])


class ProgramWindow:
    """The running program's window, driven by its design coordinates."""

    def __init__(self, desktop, window):
        self.desktop = desktop
        self.window = window
        geometry = desktop.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in geometry.splitlines())
        # Without a window manager Wine's X window is the client area.
        self.origin = (int(values["X"]), int(values["Y"]))

    def click(self, rect):
        left, top, width, height = rect
        x, y = self.origin[0] + left + width // 2, self.origin[1] + top + height // 2
        self.desktop.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        time.sleep(0.3)

    def copy_text(self, rect):
        """Selects all of a control's text and copies it; Wine hands the copy to X at once."""
        self.click(rect)
        self.desktop.xdotool("key", "ctrl+a", "ctrl+c")
        time.sleep(0.5)
        return wait_until("the clipboard", self.desktop.clipboard, 10)

    def type_into(self, rect, text):
        self.click(rect)
        self.desktop.xdotool("key", "ctrl+a", "BackSpace")
        if text:
            self.desktop.xdotool("type", "--delay", "50", text)

    def results(self):
        return [self.copy_text((left, top, width, 21)).strip()
                for left, top, width in RESULT_FIELDS]


def find_window(desktop, name, seconds=60):
    def search():
        found = desktop.run(["xdotool", "search", "--name", name], timeout=10, check=False,
                            capture=True)
        return found.stdout.split()[0] if found.stdout.split() else None
    return wait_until(f"a window named {name!r}", search, seconds)


def check(condition, message):
    print(("ok    " if condition else "FAIL  ") + message)
    return condition


def main(setup):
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
        window = ProgramWindow(desktop, find_window(desktop, CAPTION))
        panel = window.copy_text(MEMO1)
        passed &= check(panel.replace("\r\n", "\n") == file_text("uvod.txt"),
                        "the introduction is read from the working folder")

        window.type_into(EDIT1, "10000")
        window.click(BUTTON1)
        results = window.results()
        passed &= check(results == DEFAULT_RESULTS, f"the eleven figures: {results}")
        # Reading the fields clicked each of them; a click on the first opens its explanation.
        window.click((*RESULT_FIELDS[0], 21))
        panel = window.copy_text(MEMO1)
        passed &= check(panel.replace("\r\n", "\n") == file_text("SHM.txt"),
                        "a click on a figure opens its explanation")

        window.type_into(EDIT1, "")
        window.click(BUTTON1)
        # xdotool searches names without regard to case: the title is compared from the copy.
        title = program_title(PROGRAM)
        box = find_window(desktop, f"^{title}$", 20)
        # No window manager to activate it: the box takes the keyboard focus itself.
        desktop.xdotool("windowfocus", box)
        time.sleep(0.5)
        desktop.xdotool("key", "ctrl+c")
        copied = wait_until("the error box's text", desktop.clipboard, 10)
        shown_title, message = box_parts(copied)
        passed &= check(shown_title == title and
                        message == "'' is not a valid floating point value.",
                        f"the error box: title {shown_title!r}, text {message!r}")
        desktop.xdotool("key", "Return")

        # A comma as the user's decimal separator, read at the next start.
        desktop.stop_wineserver()
        desktop.start_wineserver()
        desktop.set_regional_decimal(",")
        desktop.run(["wine", "start", "/unix", desktop.path(SHORTCUT)], timeout=60)
        window = ProgramWindow(desktop, find_window(desktop, CAPTION))
        # "Hrubá mzda" takes digits only from the keyboard, but a pasted text as it is: the text
        # is typed into the relief per child, which takes any character, and pasted from there.
        relief = window.copy_text(EDIT14).strip()
        window.type_into(EDIT14, "10000,5")
        window.copy_text(EDIT14)
        window.click(EDIT1)
        desktop.xdotool("key", "ctrl+a", "ctrl+v")
        window.type_into(EDIT14, relief)
        typed = window.copy_text(EDIT1).strip()
        window.click(BUTTON1)
        net = window.copy_text((*RESULT_FIELDS[6], 21)).strip()
        passed &= check(net == "8898,5",
                        f"a comma as the decimal separator: {typed!r} gives {net!r}")
        desktop.stop_wineserver()
        desktop.start_wineserver()

        desktop.run(["wine", UNINSTALLER, "/S"], timeout=120)
        gone = wait_until("the installation folder to go",
                          lambda: not os.path.exists(installed), 60)
        passed &= check(gone and not os.path.exists(desktop.path(SHORTCUT)),
                        "the silent uninstall leaves no folder and no Start-menu entry")
        passed &= check(desktop.run(["wine", "reg", "query", UNINSTALL_KEY],
                                    check=False).returncode != 0,
                        "the uninstaller's registration is gone")
    finally:
        desktop.stop()
        shutil.rmtree(folder, ignore_errors=True)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1])))
