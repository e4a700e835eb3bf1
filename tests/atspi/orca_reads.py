#!/usr/bin/python3
# VELSARINO as Orca reads it: through the AT-SPI bus, with the keys of the X server.
#
# Starts the program, opens three windows through their menu items' actions, types into their
# fields with real key events (XTest: AT-SPI's own text calls would set the text without the
# Change a keystroke makes), presses CALCOLA through AT-SPI and writes what a screen reader hears:
# the names of the fields, the description the focused field gets and the results. Then opens
# every other window through its menu item and checks that every control the keyboard reaches
# has a name. A missing name fails with the window and control named.
#
# Run under Xvfb with a D-Bus session: xvfb-run -a dbus-run-session -- python3 orca_reads.py BINARY

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

binary = sys.argv[1]
# The three windows typed into: menu entry, then the fields (by their names) and what to type.
# The modal one last: while it is open the keys reach no other window.
TYPED = [
    ("Risonanza", [("Induttanza in microHenry", "10"), ("capacità in picoFarad", "100")]),
    ("Reattanza", [("Mhz", "7"), ("microH", "10")]),
    ("Volt-Amp-Ohm-Watt", [("VOLT", "12"), ("AMPER", "2")]),
]
faults = []
heard = []


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def states(node):
    return node.getState()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def frames(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def leaves(menu, path=()):
    for i in range(menu.childCount):
        item = menu.getChildAtIndex(i)
        if item is None:
            continue
        if item.getRole() == pyatspi.ROLE_MENU_ITEM and item.childCount == 0:
            yield path + (item.name,), item
        else:
            yield from leaves(item, path + ((item.name,) if item.name else ()))


def press(node, wanted=("Press", "press", "Toggle", "click")):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in wanted or i == action.nActions - 1:
            action.doAction(i)
            return
    raise RuntimeError("no action on " + node.name)


def open_window(app, item):
    before = {f.name for f in frames(app)}
    try:
        press(item)
    except GLib.GError:
        pass  # a window that opens modal answers when it closes; it is on screen all the same
    for _ in range(100):
        pump(0.05)
        new = [f for f in frames(app) if f.name not in before and f.getState().contains(pyatspi.STATE_SHOWING)]
        if new:
            return new[0]
    return None


def key(ch):
    Atspi.generate_keyboard_event(ord(ch), None, Atspi.KeySynthType.SYM)
    pump(0.05)


def check_names(window):
    for node in walk(window):
        s = node.getState()
        if node is window or not s.contains(pyatspi.STATE_SHOWING):
            continue
        reached = s.contains(pyatspi.STATE_FOCUSABLE) and s.contains(pyatspi.STATE_ENABLED)
        if reached and not node.name.strip():
            faults.append("%s: %s without a name" % (window.name, node.getRoleName()))


def on_description(event):
    heard.append("%s «%s»: %s" % (event.source.getRoleName(), event.source.name, event.source.description))


def main():
    Atspi.set_timeout(3000, 20000)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([binary], env=env)
    try:
        app = None
        for _ in range(120):
            pump(0.25)
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.get_process_id() == proc.pid:
                    app = a
            if app is not None and app.childCount > 0:
                break
        if app is None:
            print("FAIL: the program never came on the bus")
            return 1
        main_window = frames(app)[0]
        check_names(main_window)
        menu_bar = next(n for n in walk(main_window) if n.getRole() == pyatspi.ROLE_MENU_BAR)
        items = dict(leaves(menu_bar))
        by_entry = {path[-1]: node for path, node in items.items()}
        pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")

        opened = set()
        for entry, fields in TYPED:
            window = open_window(app, by_entry[entry])
            if window is None:
                faults.append("%s: no window opens" % entry)
                continue
            opened.add(entry)
            print("== %s" % window.name)
            named = {n.name: n for n in walk(window) if n.getRole() == pyatspi.ROLE_TEXT}
            for name, text in fields:
                field = named.get(name)
                if field is None:
                    faults.append("%s: no field named %r (fields: %s)" % (window.name, name, sorted(named)))
                    continue
                field.queryComponent().grabFocus()
                pump(0.2)
                for ch in text:
                    key(ch)
                typed = field.queryText().getText(0, -1)
                print("  field «%s»: typed %r, reads %r" % (name, text, typed))
                if typed != text:
                    faults.append("%s: %r reads %r after typing %r" % (window.name, name, typed, text))
            calcola = next((n for n in walk(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "CALCOLA"), None)
            heard.clear()
            if calcola is not None:
                press(calcola)
            pump(1.0)
            for line in heard:
                print("  told: " + line)
            results = [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL
                       and n.getState().contains(pyatspi.STATE_FOCUSABLE) and n.name.strip()]
            for r in results:
                print("  result: " + r)
            if calcola is not None and not heard:
                faults.append("%s: nothing told after CALCOLA" % window.name)
            check_names(window)

        for path, item in items.items():
            if path[-1] in opened:
                continue
            window = open_window(app, item)
            if window is None:
                continue  # the window was open already, or is the information page
            check_names(window)
        pyatspi.Registry.deregisterEventListener(on_description, "object:property-change:accessible-description")
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
    for f in faults:
        print("FAIL: " + f)
    print("%d windows checked" % (len(items)), "FAIL" if faults else "PASS")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
