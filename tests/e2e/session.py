"""One desktop session for the end-to-end tests: its own X server (Xvfb), D-Bus session bus,
accessibility bus, window manager (openbox) and the program, all started here and all ended here
by process id. Every wait has a deadline."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay

# The helpers this layer shares with the soak test and the Windows checks.
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from harness.processes import end_all, spawn, start_xvfb  # noqa: E402
from harness.waiting import TIME_SCALE, read_line  # noqa: E402
from harness.waiting import HarnessError as SessionError, wait_until  # noqa: E402

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 800
DARK_COLOR_SCHEME = "/usr/share/qt6ct/colors/darker.conf"


_live_sessions = set()


def end_all_sessions(*_):
    """Ends every session of this process; the runner's answer to being stopped."""
    for session in list(_live_sessions):
        session.stop()


class DesktopSession:
    """Starts a desktop with the program on it; use it as a context manager."""

    def __init__(self, program, texts, scheme="light"):
        self.program = os.path.abspath(program)
        self.texts = os.path.abspath(texts)
        self.scheme = scheme
        self.processes = []  # (name, Popen), in start order
        self.env = {}
        self.window = None  # the program's top-level X window (the client, not the frame)
        self.program_process = None
        self.folder = None

    # --- start and stop ---

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        _live_sessions.add(self)
        self.folder = tempfile.mkdtemp(prefix="cista-mzda-e2e-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        base = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "LANG": "cs_CZ.UTF-8",
            "LC_ALL": "cs_CZ.UTF-8",
        }
        os.mkdir(base["XDG_CONFIG_HOME"])
        self.env = dict(base)
        self._start_x_server()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_window_manager()
        self._start_program()

    def stop(self):
        """Ends everything this session started, newest first, by process id."""
        end_all([process for _, process in self.processes])
        self.processes = []
        _live_sessions.discard(self)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

    def _spawn(self, name, argv, pass_fds=(), cwd=None, env=None):
        with open(os.path.join(self.folder, f"{name}.log"), "wb") as log:
            process = spawn(argv, env=env or self.env, cwd=cwd, log=log, pass_fds=pass_fds)
        self.processes.append((name, process))
        return process

    def log(self, name):
        """What a started process wrote, for failure messages."""
        try:
            with open(os.path.join(self.folder, f"{name}.log"), errors="replace") as log:
                return log.read()
        except (OSError, TypeError):
            return ""

    def _start_x_server(self):
        with open(os.path.join(self.folder, "xvfb.log"), "wb") as log:
            process, self.env["DISPLAY"] = start_xvfb(SCREEN_WIDTH, SCREEN_HEIGHT, log)
        self.processes.append(("xvfb", process))
        self.x = xdisplay.Display(self.env["DISPLAY"])

    def _start_session_bus(self):
        read, write = os.pipe()
        try:
            self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                 f"--print-address={write}"], pass_fds=(write,))
            os.close(write)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read, 10, "the session bus")
        finally:
            os.close(read)

    def _start_accessibility_bus(self):
        self._spawn("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def address():
            try:
                reply = subprocess.run(
                    ["dbus-send", "--session", "--print-reply=literal", "--reply-timeout=1000",
                     "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                    env=self.env, capture_output=True, text=True, timeout=3)
            except subprocess.TimeoutExpired:
                return None
            return reply.stdout.strip() if reply.returncode == 0 else None

        self.env["AT_SPI_BUS_ADDRESS"] = wait_until(address, 10, "the accessibility bus", 0.1)
        # As a screen reader would: programs then expose their controls on the bus.
        for flag in ("IsEnabled", "ScreenReaderEnabled"):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--reply-timeout=1000",
                            "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                            f"string:{flag}", "variant:boolean:true"],
                           env=self.env, capture_output=True, timeout=3, check=True)

    def _start_window_manager(self):
        self._spawn("openbox", ["openbox", "--sm-disable"])
        check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        root = self.x.screen().root
        wait_until(lambda: root.get_full_property(check, X.AnyPropertyType), 10,
                   "the window manager", 0.05)

    def _program_env(self):
        # The program finds the accessibility bus through the session bus, as on a desktop.
        env = {key: value for key, value in self.env.items() if key != "AT_SPI_BUS_ADDRESS"}
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if self.scheme == "dark":
            folder = os.path.join(env["XDG_CONFIG_HOME"], "qt6ct")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "qt6ct.conf"), "w") as config:
                config.write("[Appearance]\n"
                             f"color_scheme_path={DARK_COLOR_SCHEME}\n"
                             "custom_palette=true\n"
                             "style=Fusion\n")
            env["QT_QPA_PLATFORMTHEME"] = "qt6ct"
        return env

    def _start_program(self):
        self.program_process = self._spawn("program", [self.program], cwd=self.texts,
                                           env=self._program_env())
        try:
            self.window = wait_until(self._find_window, 30, "the program's window", 0.05)
        except SessionError as error:
            raise SessionError(f"{error}; the program wrote:\n{self.log('program')}") from None
        # Mapped, framed and drawn.
        wait_until(lambda: self.frame_extents() is not None, 10, "the window's frame", 0.05)
        time.sleep(0.3 * TIME_SCALE)

    def restart_program(self):
        """Starts the program afresh after it has ended, on the same desktop."""
        self.processes = [(name, process) for name, process in self.processes
                          if process is not self.program_process]
        self._start_program()

    # --- the program's window ---

    def atom(self, name):
        return self.x.intern_atom(name)

    def _find_window(self):
        if self.program_process.poll() is not None:
            raise SessionError("the program ended at start:\n" + self.log("program"))
        root = self.x.screen().root
        clients = root.get_full_property(self.atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        for wid in clients.value if clients else []:
            window = self.x.create_resource_object("window", wid)
            pid = window.get_full_property(self.atom("_NET_WM_PID"), X.AnyPropertyType)
            if pid and pid.value[0] == self.program_process.pid:
                if window.get_attributes().map_state == X.IsViewable:
                    return window
        return None

    def frame_extents(self):
        """(left, right, top, bottom) of the window manager's frame, or None before it is set."""
        prop = self.window.get_full_property(self.atom("_NET_FRAME_EXTENTS"),
                                             X.AnyPropertyType)
        return tuple(prop.value) if prop and len(prop.value) == 4 else None

    def client_rect(self):
        """The client area's (x, y, width, height) on the screen."""
        geometry = self.window.get_geometry()
        origin = self.x.screen().root.translate_coords(self.window, 0, 0)
        return (origin.x, origin.y, geometry.width, geometry.height)

    def outer_rect(self):
        """The window's outer (x, y, width, height), frame and title bar included."""
        left, right, top, bottom = self.frame_extents()
        x, y, width, height = self.client_rect()
        return (x - left, y - top, width + left + right, height + top + bottom)

    def caption(self):
        name = self.window.get_full_property(self.atom("_NET_WM_NAME"),
                                             self.atom("UTF8_STRING"))
        return name.value.decode("utf-8") if name else None

    def is_viewable(self):
        return self.window.get_attributes().map_state == X.IsViewable

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=5,
                       capture_output=True)
