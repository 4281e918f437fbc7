"""Prints the shown window of the running desktop program as its accessible tree gives
it, one JSON object: the window's role, name and client size, and each control's role,
name, enabled state, text (a box's) and rectangle in pixels from the client area's top-left corner. The rectangles are
the widgets' own geometry as the program laid them out, read from the live window.

Run by desktop_screens.sh, on the display and bus it started.
"""

import json
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_program import application, shown_window  # noqa: E402


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def main():
    window = shown_window(application(), sys.argv[1])
    if window is None:
        raise SystemExit(f'desktop_controls: no window "{sys.argv[1]}" is showing')
    left, top, width, height = extents(window)
    controls = []
    for child in window:
        # The verdict's notification has no place of its own on the window.
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING) or \
                "Component" not in pyatspi.listInterfaces(child):
            continue
        x, y, w, h = extents(child)
        control = {"role": child.getRoleName(), "name": child.name, "rect": [x - left, y - top, w, h],
                   "enabled": child.getState().contains(pyatspi.STATE_ENABLED)}
        if "Text" in pyatspi.listInterfaces(child):
            control["text"] = child.queryText().getText(0, -1)
        controls.append(control)
    json.dump({"role": window.getRoleName(), "name": window.name,
               "size": [width, height], "controls": controls}, sys.stdout,
              ensure_ascii=False, indent=1)
    print()


main()
