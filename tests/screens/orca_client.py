"""The program as a blind student hears it: Orca 43, keyboard only, and what Orca speaks
read from its debug log. One run of the program and Orca, started in the order given, on
a display, a D-Bus session and a home of their own (orca_test.sh makes them); the keys
go to the program through xdotool, as a user's do.

On the menu, the credits and both kinematics screens: the credits' texts are read when
the screen opens; Return presses the focused button; the typed boxes are read with their
whole text; each new verdict is spoken once, right after the bar's value, and a verdict
that stays the same is not spoken again; after a joint step settles the gripper base is
spoken once, as the boxes show it, and of a burst of steps only the last; the gripper
button's new caption is spoken on the press. Orca's own words (role names,
"seleccionado") are matched loosely; numbers, verdicts and captions exactly.

Usage: orca_client.py PROGRAM LOG_DIR ORDER      (ORDER: orca-first or program-first)
"""

import os
import re
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orca_session import Listening, Orca, notification, stop_processes, wait_until  # noqa: E402

PROGRAM, LOGS, ORDER = sys.argv[1:4]


def visible_window(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


class Session:
    """The program and Orca, started in the order asked for, ended by their process ids."""

    def __init__(self):
        self.processes = []
        self.orca = Orca(LOGS)

    def start_program(self):
        # Spanish number formats, as a Spanish-speaking student's desktop has them; Qt
        # reads them from LANG without the C library's locale.
        env = dict(os.environ, LANG="es_ES.UTF-8")
        env.pop("LC_ALL", None)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        log = open(os.path.join(LOGS, "program.log"), "w")
        self.processes.append(subprocess.Popen([PROGRAM], env=env, stdout=log, stderr=log))
        if not wait_until(lambda: visible_window("Menu Principal")):
            raise AssertionError("the menu did not appear")

    def start_orca(self):
        stamp = self.orca.start()
        self.processes.append(self.orca.process)
        return stamp

    def stop(self):
        stop_processes(self.processes)


class Heard(Listening):
    """One walk through the program by keyboard; the cases run in the order of their names."""

    session = Session()
    orca = session.orca
    started = None

    @classmethod
    def setUpClass(cls):
        if ORDER == "orca-first":
            cls.started = cls.session.start_orca()
            cls.session.start_program()
        else:
            cls.session.start_program()
            cls.started = cls.session.start_orca()

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def tearDown(self):
        # After a failure, back to the menu, so the next case starts where it expects.
        if visible_window("Menu Principal"):
            return
        if visible_window("Créditos"):
            subprocess.run(["xdotool", "key", "space"], check=False)
        else:
            subprocess.run(["xdotool", "key", "alt+s"], check=False)
        wait_until(lambda: visible_window("Menu Principal"), 5)
        time.sleep(1)

    # Helpers ------------------------------------------------------------------------------

    def tab_to_box(self, text):
        """Tab to the next box: it is read with its whole text, selected as the focus
        selects it (a text cut short, "-8" for "-88", is not heard as the whole)."""
        self.key("Tab", until=r"^" + re.escape(text) + r" seleccionado\.?$")

    # Cases ------------------------------------------------------------------------------

    def test_1_menu(self):
        # Started either way, Orca reads the menu and its focused button.
        self.assertTrue(wait_until(lambda: any(
            line.startswith("Créditos") for line in self.orca.spoken_since(self.started))),
            self.orca.spoken_since(self.started))
        self.key("Tab", until=r"^Cinematica Directa")
        self.key("shift+Tab", until=r"^Créditos")

    def test_2_credits(self):
        # The credits' texts are read as the screen opens.
        lines = self.key("space", until=r"^Créditos .*Cinemática directa e inversa del robot "
                                        r"HX70 .*Desarrollado por : el equipo de Cinemática",
                         settle=0.8)
        self.heard_once(lines, re.compile(r"Cinemática directa e inversa del robot HX70"))
        self.assertTrue([line for line in lines if line.startswith("Menu principal")], lines)
        # Return presses the focused button: back to the menu.
        self.key("Return", until=r"^Menu Principal")
        self.assertTrue(wait_until(lambda: visible_window("Menu Principal")))

    def test_3_inverse_screen(self):
        self.key("Tab", "Tab", until=r"^Cinematica Inversa")
        self.key("space", until=[r"^Cinemática Inversa", r"^Iniciar"])

        # "&Iniciar": the first verdict, once; the focus goes on to the wrist's box.
        lines = self.key("alt+i", until=[r"^-5\.?$", notification("SI hay solución")],
                         settle=1.0)
        self.heard_once(lines, notification("SI hay solución"))

        # The typed boxes, each read with its whole text.
        for text in ["-88", "90", "0"]:
            self.tab_to_box(text)
        self.key("Tab", until=r"^Salir")
        for text in ["0", "12", "18"]:
            self.tab_to_box(text)
        self.key("Tab", until=r"^Home")
        self.key("Tab", until=r"^puerto serie \(sin uso\)")
        self.key("Tab", until=r"^x .*18")

        # x up to 26 keeps "SI hay solución": the value alone is spoken each time.
        for value in range(19, 27):
            lines = self.key("Up", until=rf"^{value}$", settle=0.3)
            self.not_heard(lines, re.compile(r"hay solución"))
        # 27 is out of reach: the value, then the new verdict, once.
        lines = self.key("Up", until=[r"^27$", notification("NO hay solución")], settle=1.0)
        self.heard_once(lines, notification("NO hay solución"))
        self.not_heard(lines, re.compile(r"SI hay solución"))
        lines = self.key("Down", until=[r"^26$", notification("SI hay solución")], settle=1.0)
        self.heard_once(lines, notification("SI hay solución"))

        # The gripper button: Return presses it and its new caption is spoken; Space too.
        self.key("Tab", "Tab", "Tab", until=r"^Cerrar Pinza")
        lines = self.key("Return", until=notification("Abrir Pinza"), settle=0.8)
        self.heard_once(lines, notification("Abrir Pinza"))
        lines = self.key("space", until=notification("Cerrar Pinza"), settle=0.8)
        self.heard_once(lines, notification("Cerrar Pinza"))
        self.key("alt+s", until=r"^Menu Principal")

    def test_4_forward_screen(self):
        self.key("shift+Tab", until=r"^Cinematica Directa")
        self.key("space", until=[r"^Cinemática Directa", r"^Procesar"])

        # "&Procesar" starts the screen: the gripper base is spoken once it has settled.
        lines = self.key("alt+p", until=notification("x 0, y 18, z 12"), settle=1.2)
        self.heard_once(lines, notification("x 0, y 18, z 12"))

        for _ in range(5):
            self.key("Tab", until=r".", settle=0.2)
        self.key("Tab", until=r"^hombro .*90")
        # One step: the angle, then the gripper base as the boxes show it, once.
        lines = self.key("Up", until=[r"^91$", notification("x 0, y 17,8, z 12,3")],
                         settle=1.2)
        self.heard_once(lines, notification("x 0, y 17,8, z 12,3"))
        # A burst of steps speaks only the last gripper base.
        lines = self.key("Up", "Up", "Up", "Up", "Up",
                         until=[r"^96$", notification("x 0, y 16,6, z 13,8")], settle=1.2)
        self.heard_once(lines, re.compile(r"^notificación x "))

        # Return presses the gripper button; its new caption is spoken.
        for _ in range(6):
            self.key("Tab", until=r".", settle=0.2)
        self.key("Tab", until=r"^Cerrar Pinza")
        lines = self.key("Return", until=notification("Abrir Pinza"), settle=0.8)
        self.heard_once(lines, notification("Abrir Pinza"))
        # The gripper does not move the gripper base: nothing else is announced.
        self.not_heard(lines, re.compile(r"^notificación x "))
        self.key("alt+s", until=r"^Menu Principal")


def stop_on_signal(signum, _frame):
    # Ended from outside (a test timeout): Orca and the program go with the client, so
    # no Orca is left behind to keep the next run's Orca from starting.
    Heard.session.stop()
    sys.exit(128 + signum)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGHUP, stop_on_signal)
    result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
