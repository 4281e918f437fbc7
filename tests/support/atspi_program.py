"""The running desktop program as an AT-SPI client (pyatspi) finds it on the accessibility
bus: its application, and a window of it that is showing.

    application()                 the program's node, once it is on the bus
    shown_window(app, TITLE)      its window of that title, once showing; None if none shows
"""

import time

import pyatspi

PROGRAM = "cinematica"


def application(timeout=10):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in desktop:
            if app is not None and app.name == PROGRAM:
                return app
        time.sleep(0.1)
    raise AssertionError("the program did not appear on the accessibility bus")


def shown_window(app, title, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for window in app:
            if window is not None and window.name == title and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.1)
    return None
