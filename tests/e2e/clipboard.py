"""A clipboard and primary selection owner on the session's X server: it offers what a test puts
on them (text, rich text, an image, files, or nothing at all) and answers the program's requests
from a thread of its own, so that a paste never waits for the test."""

import threading
import time

from Xlib import X, Xatom, display as xdisplay
from Xlib.protocol import event, request

# Offers: (format name, bytes). Text goes out under every name a text control asks for.
TEXT_TARGETS = ("UTF8_STRING", "STRING", "TEXT", "text/plain;charset=utf-8", "text/plain")


def text_offer(text):
    data = text.encode("utf-8")
    return [(name, data) for name in TEXT_TARGETS]


class SelectionOwner:
    """Owns CLIPBOARD and PRIMARY on request; `offer(selection, formats)` sets what it holds,
    `offer(selection, None)` leaves the selection without any owner."""

    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)
        screen = self.display.screen()
        self.window = screen.root.create_window(0, 0, 1, 1, 0, screen.root_depth)
        self.lock = threading.Lock()
        self.pending = []  # (selection name, formats or None)
        self.offers = {}  # selection atom -> {target atom: bytes}
        self.answered = 0
        self.running = True
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def offer(self, selection, formats):
        with self.lock:
            self.pending.append((selection, formats))

    def stop(self):
        self.running = False
        self.thread.join(timeout=5)
        self.display.close()

    def _atom(self, name):
        return self.display.intern_atom(name)

    def _apply(self, selection, formats):
        atom = self._atom(selection)
        if formats is None:
            # As when the program that copied has ended: the selection has no owner at all.
            self.offers.pop(atom, None)
            request.SetSelectionOwner(display=self.display.display, window=X.NONE,
                                      selection=atom, time=X.CurrentTime)
            return
        self.offers[atom] = {self._atom(name): data for name, data in formats}
        self.window.set_selection_owner(atom, X.CurrentTime)

    def _answer(self, asked):
        held = self.offers.get(asked.selection)
        prop = asked.property or asked.target
        targets_atom = self._atom("TARGETS")
        if held is None:
            prop = X.NONE
        elif asked.target == targets_atom:
            asked.requestor.change_property(prop, Xatom.ATOM, 32, [targets_atom, *held])
        elif asked.target in held:
            asked.requestor.change_property(prop, asked.target, 8, held[asked.target])
        else:
            prop = X.NONE
        notify = event.SelectionNotify(time=asked.time, requestor=asked.requestor,
                                       selection=asked.selection, target=asked.target,
                                       property=prop)
        asked.requestor.send_event(notify)
        self.answered += 1

    def _serve(self):
        while self.running:
            with self.lock:
                for selection, formats in self.pending:
                    self._apply(selection, formats)
                self.pending = []
                while self.display.pending_events():
                    received = self.display.next_event()
                    if received.type == X.SelectionRequest:
                        self._answer(received)
                    elif received.type == X.SelectionClear:
                        self.offers.pop(received.atom, None)
                self.display.flush()
            time.sleep(0.005)
