"""The program as a screen reader reads it: a separate AT-SPI client (pyatspi) walks the
running program's accessible tree over the desktop's accessibility bus and drives it
through the same interfaces, on every screen: window roles and names, each bar's value,
range and step as the user reads them, a value set through a bar (rounded to the nearest
whole value) and its Increase action, read-only boxes that say so and offer no editable
text, gripper buttons whose names follow their captions, the inverse screen's empty box,
the credits as a dialog, and the verdict reaching the bars the user moves and shown as a
notification, with the events a screen reader listens to.

Run by atspi_test.sh, which starts the display, the bus and the program.
"""

import os
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_program import application, shown_window  # noqa: E402

MENU = "Menu Principal"
DIRECTA = "Cinemática Directa"
INVERSA = "Cinemática Inversa"
CREDITOS = "Créditos"


def children(node):
    return [child for child in node if child is not None]


def role(node):
    return node.getRoleName()


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def has_interface(node, name):
    return name in pyatspi.listInterfaces(node)


def pump(seconds=0.3):
    """Lets pyatspi deliver the events that have come in."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


class Client(unittest.TestCase):
    """One program run: the cases go through the screens in the order of their names."""

    events = []

    @classmethod
    def setUpClass(cls):
        cls.app = application()
        pyatspi.Registry.registerEventListener(
            cls.events.append,
            "object:property-change:accessible-name",
            "object:property-change:accessible-description",
            "object:property-change:accessible-value",
            "object:state-changed:showing",
        )

    def tearDown(self):
        # After a failure, back to the menu, so the next case starts where it expects.
        for window in children(self.app):
            if window.name in (DIRECTA, INVERSA) and showing(window):
                for c in children(window):
                    if role(c) == "push button" and c.name == "Salir":
                        if c.getState().contains(pyatspi.STATE_ENABLED):
                            self.act(c, "Press")
                            pump()

    # Helpers --------------------------------------------------------------------------

    def window(self, title, timeout=10):
        window = shown_window(self.app, title, timeout)
        if window is None:
            self.fail(f'no window "{title}" is showing')
        return window

    def control(self, window, kind, name):
        found = [c for c in children(window) if role(c) == kind and c.name == name]
        self.assertEqual(len(found), 1, f"{kind} {name!r} on {window.name}")
        return found[0]

    def act(self, node, action):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn(action, names, f"{role(node)} {node.name!r}")
        actions.doAction(names.index(action))

    def press(self, window, name):
        # Qt's Press action clicks the button as the keyboard does: 100 ms later.
        self.act(self.control(window, "push button", name), "Press")
        pump(0.3)

    def text(self, node):
        return node.queryText().getText(0, -1)

    def open_screen(self, menu_button, title):
        self.press(self.window(MENU), menu_button)
        return self.window(title)

    def leave(self, window):
        self.press(window, "Salir")
        self.window(MENU)

    def assert_bar(self, bar, value, bottom, top, step=1):
        values = bar.queryValue()
        self.assertEqual(
            (values.currentValue, values.minimumValue, values.maximumValue, values.minimumIncrement),
            (value, bottom, top, step),
            f"bar {bar.name!r}: value, minimum, maximum, step",
        )

    def events_from(self, node, kind):
        return [e for e in self.events if e.type == kind and e.source == node]

    # Cases ----------------------------------------------------------------------------

    def notifications(self, window):
        """The names of the notifications shown on the window since the events were
        cleared, in order."""
        shown = []
        for e in self.events:
            if e.type == "object:state-changed:showing" and e.detail1 == 1:
                try:
                    if role(e.source) == "notification" and e.source.parent.name == window.name:
                        shown.append(e.source.name)
                except Exception:
                    pass
        return shown

    def test_1_windows_are_frames(self):
        menu = self.window(MENU)
        self.assertEqual(role(menu), "frame")
        for kind, name in [
            ("push button", "Créditos"),
            ("push button", "Cinematica Directa"),
            ("push button", "Cinematica Inversa"),
            ("push button", "Salir"),
        ]:
            self.control(menu, kind, name)
        credits = self.open_screen("Créditos", CREDITOS)
        # A dialog, whose labels a screen reader reads as it opens.
        self.assertEqual(role(credits), "dialog")
        self.control(credits, "label", "Cinemática directa e inversa del robot HX70")
        self.press(credits, "Menu principal")
        self.window(MENU)

    def test_2_forward_screen(self):
        screen = self.open_screen("Cinematica Directa", DIRECTA)
        self.assertEqual(role(screen), "frame")
        bars = {n: self.control(screen, "scroll bar", n) for n in ["cintura", "hombro", "codo", "muñeca"]}
        boxes = {n: self.control(screen, "text", n) for n in ["cintura", "hombro", "codo", "muñeca", "x", "y", "z"]}

        # Before "&Procesar" the bars are disabled and take no value.
        bars["hombro"].queryValue().currentValue = 100
        self.assertEqual(bars["hombro"].queryValue().currentValue, 90)
        self.assertEqual(self.text(boxes["hombro"]), "90")
        self.press(screen, "Procesar")

        # Values, ranges and steps as the user reads them; the top end is the maximum.
        self.assert_bar(bars["cintura"], 0, -45, 45)
        self.assert_bar(bars["hombro"], 90, 45, 120)
        self.assert_bar(bars["codo"], -90, -100, -20)
        self.assert_bar(bars["muñeca"], 0, -35, 50)

        # A value set through the bar moves it as a user's move does: the box follows, and
        # a screen reader hears of the change, reading the value the box shows.
        del self.events[:]
        bars["cintura"].queryValue().currentValue = 3
        self.assert_bar(bars["cintura"], 3, -45, 45)
        self.assertEqual(self.text(boxes["cintura"]), "3")
        pump()
        self.assertTrue(self.events_from(bars["cintura"], "object:property-change:accessible-value"))
        # Increase raises the angle, as the upper arrow does; Decrease lowers it.
        self.act(bars["hombro"], "Increase")
        self.assertEqual(bars["hombro"].queryValue().currentValue, 91)
        self.assertEqual(self.text(boxes["hombro"]), "91")
        self.act(bars["codo"], "Decrease")
        self.assertEqual(self.text(boxes["codo"]), "-91")
        # A number between two whole values goes to the nearer one, either side of zero.
        bars["cintura"].queryValue().currentValue = 2.7
        self.assertEqual(self.text(boxes["cintura"]), "3")
        bars["cintura"].queryValue().currentValue = -2.7
        self.assertEqual(self.text(boxes["cintura"]), "-3")
        bars["cintura"].queryValue().currentValue = 3
        # Beyond an end the bar stops at it.
        bars["muñeca"].queryValue().currentValue = 500
        self.assertEqual(bars["muñeca"].queryValue().currentValue, 50)
        self.assertEqual(self.text(boxes["muñeca"]), "50")

        # The boxes are read-only, say so, and take no text from an assistive tool.
        for name, box in boxes.items():
            states = box.getState()
            self.assertTrue(states.contains(pyatspi.STATE_READ_ONLY), name)
            self.assertFalse(states.contains(pyatspi.STATE_EDITABLE), name)
            self.assertFalse(has_interface(box, "EditableText"), name)
            with self.assertRaises(NotImplementedError):
                box.queryEditableText()
        self.assertEqual(self.text(boxes["cintura"]), "3")

        # The gripper button's name follows its caption, with a name-change event.
        gripper = self.control(screen, "push button", "Cerrar Pinza")
        self.act(gripper, "Press")
        pump()
        self.assertEqual(gripper.name, "Abrir Pinza")
        self.act(gripper, "Press")
        pump()
        self.assertEqual(gripper.name, "Cerrar Pinza")
        self.assertTrue(self.events_from(gripper, "object:property-change:accessible-name"))
        self.leave(screen)

        # Shown again, the screen reads as it was left.
        screen = self.open_screen("Cinematica Directa", DIRECTA)
        self.assertEqual(self.control(screen, "scroll bar", "hombro").queryValue().currentValue, 91)
        self.assertEqual(self.text(self.control(screen, "text", "cintura")), "3")
        self.leave(screen)

    def test_3_inverse_screen(self):
        screen = self.open_screen("Cinematica Inversa", INVERSA)
        self.assertEqual(role(screen), "frame")
        bars = {n: self.control(screen, "scroll bar", n) for n in "xyz"}
        boxes = {n: self.control(screen, "text", n) for n in "xyz"}

        # The empty picture box is a plain panel, not a frame.
        box = self.control(screen, "panel", "puerto serie (sin uso)")
        self.assertFalse([c for c in children(screen) if role(c) == "frame"])
        self.assertEqual(box.childCount, 0)

        # The boxes here take typing, and say so.
        for name in ["x", "y", "z", "cintura", "hombro", "codo", "muñeca"]:
            entry = self.control(screen, "text", name)
            self.assertTrue(entry.getState().contains(pyatspi.STATE_EDITABLE), name)
            self.assertTrue(has_interface(entry, "EditableText"), name)

        self.assert_bar(bars["x"], 22, 0, 30)
        del self.events[:]
        self.press(screen, "Iniciar")
        self.assert_bar(bars["x"], 18, 0, 30)
        self.assert_bar(bars["y"], 0, -30, 30)
        self.assert_bar(bars["z"], 12, -30, 30)
        verdict = self.control(screen, "label", "SI hay solución")
        for bar in bars.values():
            self.assertEqual(bar.description, "SI hay solución")
        # The start searched twice for the same target: one notification, of the verdict.
        pump()
        self.assertEqual(self.notifications(screen), ["SI hay solución"])

        # Set through the bar, y is 5 in its box; Increase raises x by one.
        bars["y"].queryValue().currentValue = 5
        self.assert_bar(bars["y"], 5, -30, 30)
        self.assertEqual(self.text(boxes["y"]), "5")
        self.act(bars["x"], "Increase")
        self.assertEqual(self.text(boxes["x"]), "19")

        # Out of reach: the label and the bars carry the new verdict, and the events a
        # screen reader follows were sent for the bar that was moved.
        del self.events[:]
        bars["x"].queryValue().currentValue = 0
        self.assertEqual(self.text(boxes["x"]), "0")
        self.assertEqual(verdict.name, "NO hay solución")
        for bar in bars.values():
            self.assertEqual(bar.description, "NO hay solución")
        pump()
        self.assertTrue(self.events_from(verdict, "object:property-change:accessible-name"))
        self.assertTrue(self.events_from(bars["x"], "object:property-change:accessible-description"))
        # Shown as a notification of the screen, once, named by the new verdict.
        self.assertEqual(self.notifications(screen), ["NO hay solución"])

        gripper = self.control(screen, "push button", "Cerrar Pinza")
        self.act(gripper, "Press")
        pump()
        self.assertEqual(gripper.name, "Abrir Pinza")
        self.leave(screen)

        # The forward screen's gripper button keeps its own caption and name.
        screen = self.open_screen("Cinematica Directa", DIRECTA)
        self.control(screen, "push button", "Cerrar Pinza")
        self.leave(screen)


if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
