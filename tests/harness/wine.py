"""A Wine prefix of the tests' own with a wineserver kept running for it, so that each Windows
process starts in a fraction of a second instead of about three. Wine's own fonts are copied in:
Debian's Wine does not find them from a new prefix. The server, and every Windows process in the
prefix, is ended with `wineserver -k` for that prefix."""

import glob
import os
import shutil
import subprocess

from harness.processes import end_group, spawn
from harness.waiting import HarnessError, wait_until

WINE_FONTS = "/usr/share/wine/fonts"
WINE_ENV = {"WINEARCH": "win64", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


class WinePrefix:
    """`env` is what every Wine command of the prefix runs with."""

    def __init__(self, folder, env):
        self.folder = os.path.abspath(folder)
        self.env = dict(env, WINEPREFIX=self.folder, **WINE_ENV)
        self.server = None

    def start(self):
        """Starts the server, makes the prefix if the folder holds none, and puts the fonts in."""
        os.makedirs(self.folder, exist_ok=True)
        self.start_server()
        if not os.path.isfile(os.path.join(self.folder, "system.reg")):
            self.run(["wine", "wineboot", "-i"], timeout=300)
        fonts = os.path.join(self.folder, "drive_c", "windows", "Fonts")
        os.makedirs(fonts, exist_ok=True)
        for font in os.listdir(WINE_FONTS):
            if not os.path.exists(os.path.join(fonts, font)):
                shutil.copy(os.path.join(WINE_FONTS, font), fonts)

    def start_server(self):
        """The server first, so that every Wine process of the prefix shares it; it is running
        once its socket is there."""
        self.server = spawn(["wineserver", "-f", "-p"], env=self.env)
        try:
            wait_until(self.server_socket, 30, "the wineserver's socket", 0.05)
        except HarnessError:
            self.stop_server()
            raise

    def server_socket(self):
        """The socket of the prefix's server, or None before there is one. Wine keeps it in
        server-<device>-<inode> of the prefix folder, under /tmp/.wine-<uid>, or (Debian) under
        the folder that the prefix's file "wineserver" names."""
        if self.server.poll() is not None:
            raise HarnessError(f"the wineserver ended with {self.server.returncode}")
        folder = os.stat(self.folder)
        name = f"server-{folder.st_dev:x}-{folder.st_ino:x}"
        roots = [f"/tmp/.wine-{os.getuid()}"]
        try:
            with open(os.path.join(self.folder, "wineserver")) as pointer:
                roots.append(os.path.join("/tmp", pointer.read().strip()))
        except OSError:
            pass
        for root in roots:
            found = glob.glob(os.path.join(glob.escape(root), name, "socket"))
            if found:
                return found[0]
        return None

    def stop_server(self):
        """Ends the prefix's server and every Windows process in it."""
        if self.server is None:
            return
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=30, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.server.wait(timeout=60)
        except subprocess.TimeoutExpired:
            end_group(self.server)
        self.server = None

    def run(self, command, timeout=60, check=True, log=None, cwd=None):
        """Runs a command of the prefix to its end, its output going to `log` (an open file) or
        nowhere: a process that Wine starts (a program started by "start") would hold a pipe
        open."""
        output = log if log is not None else subprocess.DEVNULL
        return subprocess.run(command, env=self.env, timeout=timeout, check=check, cwd=cwd,
                              stdin=subprocess.DEVNULL, stdout=output, stderr=output)

    def path(self, relative):
        return os.path.join(self.folder, relative)
