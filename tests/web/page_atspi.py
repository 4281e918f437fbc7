"""The page as a browser gives it to assistive technology: an AT-SPI client (pyatspi) on
the desktop's accessibility bus that answers accessibility_test.js, one JSON line for
each line it is sent:
  tree     the nodes of the page's document: role, name, description, states, value
           and range, text, object attributes (container-live among them), in
           document order
  focus    the node that holds the focus: role and name, or null
It finds the browser by its application name on the bus (the first argument).

Run by accessibility_test.js, on the display and bus that accessibility_test.sh started.
"""

import json
import sys
import time

import pyatspi

STATES = {
    "focused": pyatspi.STATE_FOCUSED,
    "focusable": pyatspi.STATE_FOCUSABLE,
    "editable": pyatspi.STATE_EDITABLE,
    "read-only": pyatspi.STATE_READ_ONLY,
    "enabled": pyatspi.STATE_ENABLED,
    "sensitive": pyatspi.STATE_SENSITIVE,
    "showing": pyatspi.STATE_SHOWING,
}
DOCUMENTS = ("document web", "document frame")


def applications(name):
    desktop = pyatspi.Registry.getDesktop(0)
    return [app for app in desktop if app is not None and app.name.lower() == name]


def documents(node, found, depth=0):
    """The browser's web documents, its own user interface's left out."""
    if depth > 12:
        return
    for child in node:
        if child is None:
            continue
        if child.getRoleName() in DOCUMENTS:
            found.append(child)
        else:
            documents(child, found, depth + 1)


def page_document(name, title):
    """The document of the page shown, known by its title."""
    for app in applications(name):
        found = []
        documents(app, found)
        for document in found:
            if document.name == title and document.getState().contains(pyatspi.STATE_SHOWING):
                return document
    return None


def describe(node):
    states = node.getState()
    entry = {
        "role": node.getRoleName(),
        "name": node.name,
        "description": node.description,
        "states": [name for name, state in STATES.items() if states.contains(state)],
    }
    try:
        entry["attributes"] = dict(a.split(":", 1) for a in node.getAttributes() if ":" in a)
    except Exception:
        entry["attributes"] = {}
    interfaces = pyatspi.listInterfaces(node)
    if "Value" in interfaces:
        value = node.queryValue()
        entry["value"] = [value.currentValue, value.minimumValue, value.maximumValue]
    if "Text" in interfaces:
        text = node.queryText()
        entry["text"] = text.getText(0, -1)
    entry["editableText"] = "EditableText" in interfaces
    return entry


def walk(node, out, depth=0):
    if depth > 40:
        return
    for child in node:
        if child is None:
            continue
        out.append(describe(child))
        walk(child, out, depth + 1)


def focused(node, depth=0):
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return node
    if depth > 40:
        return None
    for child in node:
        if child is not None:
            hit = focused(child, depth + 1)
            if hit is not None:
                return hit
    return None


def main():
    name = sys.argv[1].lower()
    for line in sys.stdin:
        command, _, title = line.strip().partition(" ")
        document = None
        for _ in range(50):
            document = page_document(name, title)
            if document is not None:
                break
            time.sleep(0.1)
        if document is None:
            answer = {"error": f'no document "{title}" of {name} on the accessibility bus'}
        elif command == "tree":
            nodes = []
            walk(document, nodes)
            answer = {"document": describe(document), "nodes": nodes}
        elif command == "focus":
            node = focused(document)
            answer = {"focus": describe(node) if node is not None else None}
        else:
            answer = {"error": f"unknown command {command}"}
        print(json.dumps(answer, ensure_ascii=False), flush=True)


main()
