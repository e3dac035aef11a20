"""The web page on a desktop of its own: the built site served by the page's own server, shown by
Debian's chromium with its accessibility on, in place of the window. Started and ended like the
window's session, every process by its id."""

import os
import re
import shutil

from session import DesktopSession, SessionError, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_TREE = os.path.dirname(os.path.dirname(HERE))
# The built site to show; make test-web names its own.
SITE = os.environ.get("CISTA_MZDA_SITE", "")
SERVER = os.path.join(SOURCE_TREE, "web", "tools", "serve.mjs")
CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
ADDRESS = re.compile(r"http://127\.0\.0\.1:\d+/")


def page_available():
    """Why the page cannot be shown here, or None."""
    if not SITE:
        return "CISTA_MZDA_SITE names no site (make test-web runs this module)"
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        return f"no site in {SITE} (make web)"
    for program in (CHROMIUM, shutil.which("node")):
        if not program or not os.access(program, os.X_OK):
            return "chromium or node is missing"
    return None


class PageSession(DesktopSession):
    """A desktop with the page in a chromium window (an app window: no tabs, no address bar)."""

    def __init__(self, site=SITE):
        super().__init__(CHROMIUM, site)
        self.url = None

    def _start_program(self):
        self._spawn("server", [shutil.which("node"), SERVER, self.texts, "0"])
        found = wait_until(lambda: ADDRESS.search(self.log("server")), 10, "the page's server",
                           0.05)
        self.url = found.group(0)
        profile = os.path.join(self.folder, "chromium")
        env = {key: value for key, value in self.env.items() if key != "AT_SPI_BUS_ADDRESS"}
        argv = [self.program, f"--user-data-dir={profile}", "--no-first-run",
                "--no-default-browser-check", "--disable-gpu", "--password-store=basic",
                "--force-renderer-accessibility", "--lang=cs", "--window-size=1200,760",
                "--window-position=0,0", f"--app={self.url}"]
        if os.getuid() == 0:
            argv.insert(1, "--no-sandbox")
        self.program_process = self._spawn("program", argv, env=env)
        try:
            self.window = wait_until(self._find_window, 60, "the page's window", 0.1)
        except SessionError as error:
            raise SessionError(f"{error}; chromium wrote:\n{self.log('program')}") from None
