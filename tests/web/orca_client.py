"""The page as a blind student hears it: Orca 43, keyboard only, the page in a headful
browser (orca_browser.js), and what Orca speaks read from its debug log (the desktop's
Orca test reads it the same way, tests/support/orca_session.py). Orca starts first, then
the browser; the keys go to the browser's window through xdotool, as a user's do.

On the forward screen after "Procesar": an arrow key on a focused bar speaks the bar's
new value, and the gripper base, as the boxes show it, is spoken once after the step
settles, of a burst of steps only the last; Tab onto a read-only box reads its text and
that it is read-only; the screen opened again reads no result. On the inverse screen
nothing of the verdict is read as it opens, and each new verdict is spoken once when it
changes, a verdict that stays not again. A start button hands the focus on to the
wrist's box. Orca's own words (role names) are matched loosely; numbers, verdicts and
captions exactly.

Usage: orca_client.py chromium|firefox PAGE LOG_DIR   (through orca_test.sh)
"""

import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orca_session import Listening, Orca, notification, stop_processes, wait_until  # noqa: E402

BROWSER, PAGE, LOGS = sys.argv[1:4]
HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1600, 900


def read_only_box(name, text):
    """How Orca reads a read-only box: its name, that it is read-only, its whole text."""
    return re.compile(rf"^{name} (.* )?sólo lectura (.* )?{re.escape(text)}( |\.?$)")


class Browser:
    """The browser with the page, asked about the page one line at a time."""

    def __init__(self):
        log = open(os.path.join(LOGS, "browser.log"), "w")
        self.process = subprocess.Popen(
            ["node", os.path.join(HERE, "orca_browser.js"), BROWSER, PAGE, str(WIDTH), str(HEIGHT)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)
        ready = self.process.stdout.readline()
        if not ready:
            raise AssertionError(f"the browser did not open the page; see {log.name}")
        self.title = json.loads(ready)["ready"]

    def ask(self, question):
        self.process.stdin.write(question + "\n")
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise AssertionError(answer["error"])
        return answer["value"]

    def stop(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            stop_processes([self.process])


class Heard(Listening):
    """One walk through the page by keyboard; the cases run in the order of their names."""

    orca = Orca(LOGS)
    browser = None
    started = None

    @classmethod
    def setUpClass(cls):
        cls.started = cls.orca.start()
        try:
            cls.browser = Browser()
        except Exception:
            cls.orca.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        if cls.browser:
            cls.browser.stop()
        cls.orca.stop()

    def tearDown(self):
        # After a failure, back to the menu, so the next case starts where it expects.
        if self.browser.ask("title") != "Menu Principal":
            subprocess.run(["xdotool", "key", "alt+s"], check=False)
            wait_until(lambda: self.browser.ask("title") == "Menu Principal", 5)
            time.sleep(1)

    # Helpers ----------------------------------------------------------------------------

    def box(self, screen, control):
        """A box's text as the page shows it."""
        return self.browser.ask(f"value #{screen}-{control}")

    def tab_to(self, pattern, most=16):
        """Tab until Orca speaks the control the pattern names, as a student tabs along."""
        for _ in range(most):
            lines = self.key("Tab", until=r"[^ ]", settle=0.4)
            if any(re.search(pattern, line) for line in lines):
                return
        self.fail(f"Tab did not reach {pattern!r}")

    def result(self):
        """The forward screen's gripper base as its boxes show it."""
        return "x {}, y {}, z {}".format(*(self.box("frmDirecta", c) for c in ("cx", "cy", "cz")))

    # Cases ------------------------------------------------------------------------------

    def test_1_forward_screen(self):
        # The page is read as it loads, the menu's buttons among it.
        self.assertTrue(wait_until(lambda: "Cinematica Inversa" in self.orca.spoken_since(self.started), 30),
                        self.orca.spoken_since(self.started))
        self.key("Tab", until=r"^Cinematica Directa")
        self.key("Return", until=r"^Procesar")

        # "&Procesar": the gripper base is spoken once; the focus goes on to the wrist's
        # box. (Orca in Firefox does not read that box here: it takes the P of Alt+P
        # for its own key to the next paragraph and leaves the focus change unread.)
        lines = self.key("alt+p", until=r"^x 0, y 18, z 12$", settle=1.2)
        self.heard_once(lines, re.compile(r"^x 0, y 18, z 12$"))
        self.assertEqual(self.browser.ask("focus"), "frmDirecta-txtmuñeca")

        # The read-only boxes by Tab and Shift+Tab: each read with its text, and read-only.
        for keys, name, text in [("Tab", "codo", "-90"), ("shift+Tab", "muñeca", "0"),
                                 ("Tab", "codo", "-90"), ("Tab", "hombro", "90"),
                                 ("Tab", "cintura", "0")]:
            self.key(keys, until=read_only_box(name, text))
        self.tab_to(r"^hombro (.* )?deslizador (.* )?90\.?$")

        # One step: the angle, then the gripper base as the boxes show it, once.
        lines = self.key("Up", until=[r"^91$", r"^x "], settle=1.2)
        self.assertRegex(self.box("frmDirecta", "cy"), r"^17[.,]8$")
        self.heard_once(lines, re.compile(r"^" + re.escape(self.result()) + r"$"))
        self.heard_once(lines, re.compile(r"^x "))

        # A burst of steps: the last angle, and the gripper base only as it settles.
        lines = self.key("Up", "Up", "Up", "Up", "Up", until=[r"^96$", r"^x "], settle=1.5)
        self.assertRegex(self.box("frmDirecta", "cz"), r"^13[.,]8$")
        self.assertEqual(lines[-1], self.result(), lines)
        self.heard_once(lines, re.compile(r"^x "))

        # Back on the screen later: no result read again as it shows.
        self.key("alt+s", until=r"^Cinematica Directa")
        lines = self.key("Return", until=r".", settle=2.0)
        self.assertEqual(self.browser.ask("title"), "Cinemática Directa")
        self.not_heard(lines, re.compile(r"^x "))
        # The menu's button Orca was on when it left the menu: not read again by Orca.
        self.key("alt+s", until=r".", settle=1.0)
        self.assertEqual(self.browser.ask("title"), "Menu Principal")

    def test_2_inverse_screen(self):
        self.key("Tab", until=r"^Cinematica Inversa")
        # The screen as it opens: its focused button, and no verdict before the start
        # (the label's caption "solucion" is no verdict).
        lines = self.key("Return", until=r"^Iniciar", settle=1.0)
        self.not_heard(lines, re.compile(r"soluci[oó]n"))
        # "&Iniciar": the first verdict, once; the focus goes on to the wrist's box.
        lines = self.key("alt+i", until=r"^SI hay solución$", settle=1.0)
        self.heard_once(lines, re.compile(r"hay solución"))
        self.heard_once(lines, re.compile(r"^muñeca (.* )?-5( |\.?$)"))
        self.tab_to(r"^x (.* )?deslizador (.* )?18\.?$")

        # x up to 26 keeps "SI hay solución": the value alone is spoken each time.
        for value in range(19, 27):
            lines = self.key("Up", until=rf"^{value}$", settle=0.3)
            self.not_heard(lines, re.compile(r"hay solución"))
        # 27 is out of reach: the value, then the new verdict, once.
        lines = self.key("Up", until=[r"^27$", r"^NO hay solución$"], settle=1.0)
        self.heard_once(lines, re.compile(r"hay solución"))
        lines = self.key("Down", until=[r"^26$", r"^SI hay solución$"], settle=1.0)
        self.heard_once(lines, re.compile(r"hay solución"))
        self.assertEqual(self.browser.ask("errors"), [])


if __name__ == "__main__":
    import unittest
    result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
