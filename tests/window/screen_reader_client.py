"""A screen reader's client of the running window, over AT-SPI: it waits for the app on the
accessibility bus, walks its tree, reads the home panel's names, presses Share through the
button's action and hears the note announced, presses "Mods" and reads the mod list's title. Every wait has a deadline and polls, so a busy machine only makes it slower.

Usage: screen_reader_client.py PROGRAM LANG EXPECTATIONS... (each NAME=VALUE, see check_screen_reader.sh)
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APP_TITLE = "Block Mods & Skins"
# Generous: the window starts under sanitizers on a machine other builds share.
DEADLINE_SECONDS = 180


def fail(message):
    print("screen reader test: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    deadline = time.monotonic() + DEADLINE_SECONDS
    last = None
    while time.monotonic() < deadline:
        try:
            found = probe()
        except GLib.Error as error:
            found, last = None, error
        if found:
            return found
        # Takes in every event the bus has brought, at once: a note is shown for two seconds.
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        time.sleep(0.05)
    fail("gave up waiting for " + what + (": " + str(last) if last else ""))


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for child in children(node):
        walk(child, depth + 1, out)
    return out


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_name() == APP_TITLE:
            return app
    return None


def frame_named(app, name, holding=None):
    """The frame in front with that name, once it holds the push button `holding`: the splash
    screens before the home panel carry the app's name too."""
    for child in children(app):
        if child.get_role() == Atspi.Role.FRAME and child.get_name() == name:
            if holding is None or control(child, Atspi.Role.PUSH_BUTTON, holding) is not None:
                return child
    return None


def control(frame, role, name):
    for _, node in walk(frame):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def states(node):
    state_set = node.get_state_set()
    return {s for s in (Atspi.StateType.SHOWING, Atspi.StateType.ENABLED) if state_set.contains(s)}


def press(node):
    action = node.get_action_iface()
    if action is None or action.get_n_actions() < 1:
        fail(node.get_name() + " has no action")
    if action.get_action_name(0) != "press":
        fail(node.get_name() + "'s action is " + action.get_action_name(0))
    if not action.do_action(0):
        fail("the press of " + node.get_name() + " was refused")


class Announcements:
    """The notifications the app shows, as a screen reader hears of them: by the bus's events."""

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self.heard_event)
        self.listener.register("object:state-changed:showing")

    def heard_event(self, event):
        source = event.source
        try:
            if event.detail1 == 1 and source is not None and source.get_role() == Atspi.Role.NOTIFICATION:
                self.heard.append(source.get_name())
        except GLib.Error as error:
            print("screen reader test: an event's source could not be read: " + str(error), file=sys.stderr)


def main():
    program, language = sys.argv[1], sys.argv[2]
    expected = dict(argument.split("=", 1) for argument in sys.argv[3:])
    window = subprocess.Popen([program, "--lang", language, "--data-dir", expected.pop("data")],
                              stdout=subprocess.DEVNULL)
    announcements = Announcements()
    try:
        app = wait_for("the app on the accessibility bus", application)
        home = wait_for("the home panel's frame " + expected["home"], lambda: frame_named(app, expected["home"], expected["mods"]))
        tree = walk(home)
        names = [node.get_name() for _, node in tree]
        print("the home panel in " + language + ":", file=sys.stderr)
        for depth, node in tree:
            print("  " * depth + node.get_role_name() + ": " + node.get_name(), file=sys.stderr)
        for role, key in ((Atspi.Role.PUSH_BUTTON, "mods"), (Atspi.Role.PUSH_BUTTON, "skins"), (Atspi.Role.PUSH_BUTTON, "share"),
                          (Atspi.Role.LINK, "policy")):
            node = control(home, role, expected[key])
            if node is None:
                fail("no " + Atspi.role_get_name(role) + " named " + expected[key] + " among " + repr(names))
            if states(node) != {Atspi.StateType.SHOWING, Atspi.StateType.ENABLED}:
                fail(expected[key] + " is not showing and enabled")
        press(control(home, Atspi.Role.PUSH_BUTTON, expected["share"]))
        wait_for("the note " + expected["copied"] + " announced", lambda: expected["copied"] in announcements.heard)
        print("heard " + expected["copied"], file=sys.stderr)
        press(control(home, Atspi.Role.PUSH_BUTTON, expected["mods"]))
        mod_list = wait_for("the mod list's frame " + expected["list"], lambda: frame_named(app, expected["list"]))
        if control(mod_list, Atspi.Role.PUSH_BUTTON, expected["back"]) is None:
            fail("the mod list has no back button named " + expected["back"])
        print("pressed " + expected["mods"] + " and read " + mod_list.get_name(), file=sys.stderr)
    finally:
        window.terminate()
        try:
            window.wait(timeout=60)
        except subprocess.TimeoutExpired:
            window.kill()
            window.wait()
    if window.returncode not in (0, -15):
        fail("the window ended with " + str(window.returncode))


if __name__ == "__main__":
    main()
