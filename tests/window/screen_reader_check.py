"""What a screen reader finds of the running program through AT-SPI, checked against what a user
of one needs; prints each fault and ends with status 1 if there is any.

Usage: screen_reader_check.py CAPTION
"""
import sys
import time

import pyatspi

faults = []


def fault(text):
    faults.append(text)
    print("FAIL:", text)


def wait_for(condition, what):
    for _ in range(100):
        if condition():
            return True
        time.sleep(0.1)
    fault(what)
    return False


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "Barvohm":
            return application
    return None


def nodes(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def named(root, role, name):
    for node in nodes(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(index): index for index in range(action.nActions)}


def press(node):
    node.queryAction().doAction(actions(node)["Press"])


def starting_with(every, prefix):
    return next((node for node in every if node.name.startswith(prefix)), None)


def main(caption):
    if not wait_for(lambda: program() is not None, "the program is not on the AT-SPI bus"):
        return
    application = program()
    frames = [application.getChildAtIndex(i) for i in range(application.childCount)]
    frame = next((f for f in frames if f is not None and f.name == caption), None)
    if frame is None:
        fault(f"no window named {caption!r}: {[f.name for f in frames if f is not None]}")
        return
    if frame.getRoleName() != "frame":
        fault(f"the window's role is {frame.getRoleName()!r}, not 'frame'")

    every = list(nodes(frame))
    for band in ("1. pruh", "2. pruh", "3. pruh", "Násobitel", "Tolerance"):
        if named(frame, "combo box", band) is None:
            fault(f"no band selector named {band!r}")
    expected_items = {
        "1. pruh": ["0, černá", "1, hnědá", "2, rudá", "3, oranžová", "4, žlutá", "5, zelená",
                    "6, modrá", "7, fialová", "8, šedá", "9, bílá"],
        "Násobitel": ["x 0,01, stříbrná", "x 0,1, zlatá", "x 1, černá", "x 10, hnědá",
                      "x 100, rudá", "x 1 k, oranžová", "x 10 k, žlutá", "x 100 k, zelená",
                      "x 1 M, modrá", "x 10 M, fialová"],
        "Tolerance": ["10 %, stříbrná", "5 %, zlatá", "1 %, hnědá", "2 %, rudá",
                      "0,5 %, zelená", "0,25 %, modrá", "0,1 %, fialová"],
    }
    for band, items in expected_items.items():
        selector = named(frame, "combo box", band)
        if selector is None:
            continue
        heard = [n.name for n in nodes(selector) if n.getRoleName() == "list item"]
        if heard != items:
            fault(f"the items of {band!r} are heard as {heard}")

    for series in ("E6", "E12", "E24", "E48", "E96"):
        value = starting_with(every, f"Série {series}: ")
        if value is None:
            fault(f"no standard value of the series {series}")
        elif value.getRoleName() != "push button" or "Press" not in actions(value):
            fault(f"the {series} value is a {value.getRoleName()!r} with {list(actions(value))}")

    # 4,6 K was typed: the E12 value, 4,7 K, pressed through its action, takes the bands there.
    e12 = starting_with(every, "Série E12: ")
    shown = starting_with(every, "Hodnota (Ohm): ")
    if e12 is not None and shown is not None and "Press" in actions(e12):
        before = shown.name
        applied = "Hodnota (Ohm): " + e12.name.split(": ", 1)[1]
        press(e12)
        wait_for(lambda: shown.name == applied and applied != before,
                 f"pressing {e12.name!r} left {shown.name!r} (before: {before!r})")

    about = named(frame, "page tab", "O Barvohmu")
    if about is None:
        fault("no page tab named 'O Barvohmu': "
              f"{[n.name for n in every if n.getRoleName() == 'page tab']}")
    else:
        press(about)
        web = starting_with(every, "Webová stránka: ")
        wait_for(lambda: web is not None and web.getState().contains(pyatspi.STATE_SHOWING),
                 "the About page did not show")
    for link in ("E-mail: barvohm@barvohm.org", "Webová stránka: https://barvohm.org/"):
        node = named(frame, "link", link)
        if node is None or "Press" not in actions(node):
            fault(f"no link {link!r} that can be pressed")

    for node in nodes(frame):
        if node.name != node.name.strip():
            fault(f"the {node.getRoleName()} {node.name!r} is named with its padding blanks")
    # With the About page filled, no label is empty; the window holds no unnamed image.
    for node in nodes(frame):
        if node.getRoleName() == "label" and not node.name:
            fault(f"an empty label is exposed in the {node.parent.getRoleName()} "
                  f"{node.parent.name!r}")
    for index in range(frame.childCount):
        child = frame.getChildAtIndex(index)
        if child is not None and not child.name:
            fault(f"the window exposes an unnamed {child.getRoleName()}")


if __name__ == "__main__":
    main(sys.argv[1])
    sys.exit(1 if faults else 0)
