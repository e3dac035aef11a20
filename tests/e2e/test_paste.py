"""Pastes on a desktop whose clipboard and primary selection no program owns, as after logging
in or after the program that copied has ended: Ctrl+V, Shift+Insert, a middle click and the
context menu's "Vložit" into the explanation panel, an input field and a result field. Nothing
may happen, and the program must go on; text on the clipboard is taken as usual."""

import time
import unittest

import desktop
from clipboard import SelectionOwner, text_offer
from e2e_case import SessionCase
from session import SessionError, wait_until

CONTROLS = ["Vysvětlení", "Hrubá mzda", "Super hrubá mzda"]
PASTE_ITEM = "Vložit"


class PasteTest(SessionCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.owner = SelectionOwner(cls.session.env["DISPLAY"])
        cls.addClassCleanup(cls.owner.stop)

    def control(self, name):
        if name == "Vysvětlení":
            return self.app.panel()
        return self.app.field(name)

    def leave_without_owner(self):
        for selection in ("CLIPBOARD", "PRIMARY"):
            self.owner.offer(selection, None)
        time.sleep(0.1)

    def assert_program_runs(self, what):
        """Fails when the program has ended; starts it again for the next case."""
        time.sleep(0.3)
        process = self.session.program_process
        if process.poll() is not None:
            log = self.session.log("program")[-2000:]
            self.session.restart_program()
            type(self).app = desktop.connect(self.session)
            self.fail(f"the program ended with {process.returncode} after {what}:\n{log}")

    def focus_menu_item(self, control, item):
        """Opens the control's context menu and moves to `item`; False when it has none or
        it is disabled."""
        from gi.repository import GLib

        focused = []
        pyatspi = desktop.pyatspi

        def on_focus(event):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                focused.append(event.source)

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        try:
            self.app.click(control, button=3)
            time.sleep(0.3)
            context = GLib.MainContext.default()
            for _ in range(15):
                count = len(focused)
                self.app.key("Down")
                deadline = time.monotonic() + 2
                while len(focused) == count and time.monotonic() < deadline:
                    context.iteration(False)
                    time.sleep(0.01)
                if len(focused) == count:
                    break
                name = focused[-1].name.split("\t")[0].replace("&", "").strip()
                if name == item:
                    return True
            return False
        finally:
            pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")

    def paste(self, control, path):
        """Pastes by `path` into `control` with neither clipboard nor selection owned; False
        when the path does not exist there."""
        if path == "Vložit":
            # The item is enabled while a program offers text; that program ends under the
            # open menu, and the item is chosen.
            self.owner.offer("CLIPBOARD", text_offer("x"))
            time.sleep(0.1)
            if not self.focus_menu_item(control, PASTE_ITEM):
                self.app.key("Escape")
                return False
            self.leave_without_owner()
            self.app.key("Return")
            return True
        self.leave_without_owner()
        if path == "middle click":
            self.app.click(control, button=2)
        else:
            self.app.click(control)
            self.app.key(path)
        return True

    def test_paste_with_nothing_owned_changes_nothing(self):
        for name in CONTROLS:
            for path in ("ctrl+v", "shift+Insert", "middle click", "Vložit"):
                with self.subTest(control=name, path=path):
                    control = self.control(name)
                    before = self.app.text(control)
                    if not self.paste(control, path):
                        # A read-only field offers no "Vložit".
                        self.assertEqual(name, "Super hrubá mzda")
                        continue
                    self.assert_program_runs(f"{path} into {name!r}")
                    self.assertEqual(self.app.text(control), before)

    def test_panel_takes_text_from_the_clipboard(self):
        panel = self.app.panel()
        self.app.click(panel)
        self.app.key("ctrl+End")
        before = self.app.text(panel)
        self.owner.offer("CLIPBOARD", text_offer("Vloženo 42"))
        time.sleep(0.1)
        self.app.key("ctrl+v")
        try:
            wait_until(lambda: self.app.text(panel).startswith(before)
                       and self.app.text(panel).endswith("Vloženo 42"), 5, "the pasted text")
        except SessionError:
            self.assert_program_runs("Ctrl+V with text")
            raise


if __name__ == "__main__":
    unittest.main()
