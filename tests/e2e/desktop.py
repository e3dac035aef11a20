"""What the tests see and do on the session's desktop: the program's controls found by their
accessible names over AT-SPI, mouse and keys through xdotool, and pixels read from the screen."""

import os
import time

from Xlib import X

from session import TIME_SCALE, SessionError, wait_until  # first: it makes harness importable
from harness.window_facts import PANEL

pyatspi = None  # imported once the session's buses are known (see connect)


def connect(session):
    """Points this process at the session's display and buses; returns the program's
    accessible application."""
    global pyatspi
    os.environ.update({key: session.env[key] for key in
                       ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")})
    if pyatspi is None:
        import pyatspi as module
        pyatspi = module

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == session.program_process.pid:
                    return app
            except Exception:  # an application leaving the bus meanwhile
                continue
        return None

    return App(session, wait_until(application, 15, "the program on the accessibility bus", 0.1))


class App:
    def __init__(self, session, accessible):
        self.session = session
        self.accessible = accessible

    # --- finding controls ---

    def all(self, root=None, max_depth=8):
        """Every accessible below `root` (the application by default), breadth first."""
        level = [root or self.accessible]
        for _ in range(max_depth):
            following = []
            for node in level:
                for index in range(node.childCount):
                    child = node.getChildAtIndex(index)
                    if child is not None:
                        yield child
                        following.append(child)
            level = following

    def find_all(self, name=None, role=None, root=None):
        return [node for node in self.all(root)
                if (name is None or node.name == name)
                and (role is None or node.getRole() == role)]

    def find(self, name, role=None, root=None, timeout=5):
        """The one control with this accessible name (and role, if given)."""
        def lookup():
            found = self.find_all(name, role, root)
            return found[0] if len(found) == 1 else None
        return wait_until(lookup, timeout, f"one control named {name!r}", 0.1)

    def field(self, name):
        return self.find(name, pyatspi.ROLE_TEXT)

    def button(self, name):
        return self.find(name, pyatspi.ROLE_PUSH_BUTTON)

    def check_box(self, name):
        return self.find(name, pyatspi.ROLE_CHECK_BOX)

    def panel(self):
        """The explanation panel by its accessible name; while it has none, the largest text
        control."""
        named = self.find_all(PANEL.name, pyatspi.ROLE_TEXT)
        if named:
            return named[0]

        def area(node):
            _, _, width, height = self.extents(node)
            return width * height
        return max(self.find_all(role=pyatspi.ROLE_TEXT), key=area)

    # --- reading controls ---

    @staticmethod
    def text(accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    @staticmethod
    def extents(accessible):
        """(x, y, width, height) on the screen."""
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    @staticmethod
    def is_checked(accessible):
        return accessible.getState().contains(pyatspi.STATE_CHECKED)

    def wait_for_text(self, accessible, expected, timeout=5):
        wait_until(lambda: self.text(accessible) == expected, timeout,
                   f"{accessible.name!r} to read {expected!r} (it reads {self.text(accessible)!r})")

    # --- acting as a user ---

    def click(self, accessible, button=1, at=None):
        """A mouse click in the control's middle, or at `at` relative to its top-left corner."""
        x, y, width, height = self.extents(accessible)
        dx, dy = at or (width // 2, height // 2)
        self.session.xdotool("mousemove", x + dx, y + dy, "click", button)

    def park_pointer(self):
        """Moves the pointer off the window, so that no tooltip covers what is read next."""
        self.session.xdotool("mousemove", 0, 0)

    def replace_text(self, accessible, text):
        """Selects the field's text and types `text` over it, as a user would."""
        self.click(accessible)
        self.session.xdotool("key", "ctrl+a", "BackSpace")
        if text:
            self.session.xdotool("type", "--delay", 5, text)
        self.wait_for_text(accessible, text)

    def key(self, *keys):
        self.session.xdotool("key", *keys)

    # --- context menus ---

    def context_menu_items(self, control, timeout=5):
        """The item texts of the control's context menu, without accelerator marks and shortcuts;
        closes the menu again. A popup menu is not a child of the application on the bus, so it
        is found through the focus event of its first item."""
        from gi.repository import GLib

        focused = []

        def on_focus(event):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                focused.append(event.source)

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        try:
            self.click(control, button=3)
            time.sleep(0.2 * TIME_SCALE)
            self.key("Down")
            context = GLib.MainContext.default()
            deadline = time.monotonic() + timeout * TIME_SCALE
            while not focused:
                if time.monotonic() > deadline:
                    raise SessionError(f"no context menu opened on {control.name!r}")
                context.iteration(False)
                time.sleep(0.01)
            menu = focused[0].parent
            names = [menu.getChildAtIndex(index).name for index in range(menu.childCount)]
        finally:
            pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
            self.key("Escape")
        return {name.split("\t")[0].replace("&", "").strip() for name in names if name}

    # --- message boxes ---

    def dialogs(self):
        return [node for node in self.all(max_depth=1)
                if node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                and node.getState().contains(pyatspi.STATE_SHOWING)]

    def wait_for_error_box(self, timeout=5):
        """The open message box's (title, texts of its labels)."""
        box = wait_until(lambda: (self.dialogs() or [None])[0], timeout, "an error box", 0.05)
        labels = [node.name for node in self.all(box)
                  if node.getRole() == pyatspi.ROLE_LABEL and node.name]
        return box, box.name, labels

    def dismiss(self, box):
        button = self.find(None, pyatspi.ROLE_PUSH_BUTTON, root=box)
        # On a loaded machine a click that comes before the box takes input is lost: the box
        # stays, and is clicked once more.
        for _ in range(3):
            self.click(button)
            try:
                wait_until(lambda: not self.dialogs(), 5, "the error box to close", 0.05)
                return
            except SessionError:
                pass
        raise SessionError("the error box stayed open after three clicks on its button")


def relative_luminance(color):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in color)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    lighter, darker = sorted((relative_luminance(first), relative_luminance(second)),
                             reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Screenshot:
    """A rectangle of the screen as it is now, read from the X server."""

    def __init__(self, session, x, y, width, height):
        root = session.x.screen().root
        image = root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        self.data = image.data
        self.x, self.y, self.width, self.height = x, y, width, height

    def pixel(self, x, y):
        """(r, g, b) at screen coordinates (x, y)."""
        offset = ((y - self.y) * self.width + (x - self.x)) * 4
        blue, green, red = self.data[offset:offset + 3]
        return (red, green, blue)

    def pixels(self, x, y, width, height):
        return [self.pixel(px, py) for py in range(y, y + height) for px in range(x, x + width)]


def text_contrast(session, rect, inset=3):
    """The contrast of the text inside `rect` (screen x, y, width, height) with its background:
    the background is the commonest colour, the text the colour that stands out most from it."""
    x, y, width, height = rect
    shot = Screenshot(session, x + inset, y + inset, width - 2 * inset, height - 2 * inset)
    pixels = shot.pixels(shot.x, shot.y, shot.width, shot.height)
    background = max(set(pixels), key=pixels.count)
    ink = max(pixels, key=lambda color: contrast(color, background))
    return contrast(ink, background), ink, background
