"""Plays the pack on a Wayland compositor through the accessibility bus, the
way a screen reader or switch user would: there is no pointer to move on a
headless compositor, so every press goes through a control's Press action.

wayland_driver.py PROGRAM

1. The launcher opens with its title and size. Its "Play" item for Zumpel is
   pressed: the launcher hides and Zumpel opens full screen, covering the
   compositor's output. Its "Exit" button is pressed and the program ends
   with status 0.
2. The board game, started with --game, opens its own window at its own size.
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The action-name call of the installed bindings is marked deprecated, though its
# replacement is not there yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

PROGRAM = sys.argv[1]
OUTPUT = (1024, 768)  # the compositor's output, set by wayland_e2e.sh


def fail(message):
    print("FAILED:", message)
    sys.exit(1)


def wait_until(what, probe, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except gi.repository.GLib.Error:
        return []  # the object went away while it was looked at


def find(node, role, name, depth=8):
    """The first descendant with that role and name, breadth first."""
    level = [node]
    for _ in range(depth):
        below = []
        for child in (c for n in level for c in children(n)):
            try:
                if child.get_role_name() == role and child.get_name() == name:
                    return child
            except gi.repository.GLib.Error:
                continue
            below.append(child)
        level = below
    return None


def application():
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() == "VandrelPack":
            return app
    return None


def showing(node):
    return node is not None and node.get_state_set().contains(Atspi.StateType.SHOWING)


def window(title):
    """The top-level window with that title, once it is shown (a main window is
    a frame, a plain top-level widget a filler)."""
    app = application()
    for child in children(app) if app else []:
        if child.get_name() == title and showing(child):
            return child
    return None


def size(node):
    extents = node.get_extents(Atspi.CoordType.WINDOW)
    return (extents.width, extents.height)


def press(node):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) == "Press":
            node.do_action(i)
            return
    fail(f"'{node.get_name()}' has no Press action")


def start(*arguments, log):
    return subprocess.Popen([PROGRAM, *arguments], stdout=log, stderr=subprocess.STDOUT)


def ended(process, seconds=20):
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the program did not end")


def main():
    # Asking for the desktop starts the accessibility registry before the program looks for it.
    Atspi.get_desktop(0)
    with open("pack.log", "w") as log:
        pack = start(log=log)
        launcher = wait_until("the launcher window", lambda: window("Vandrel Pack v1.93"))
        width, height = size(launcher)
        print(f"launcher open on Wayland: {width} x {height}")
        if width != 245:
            fail(f"the launcher is {width} wide, not 245")

        item = find(launcher, "menu item", "Zumpel - very fast food (year 2007)")
        if item is None:
            fail("no Zumpel item in the Play menu")
        press(item)
        zumpel = wait_until("the Zumpel window", lambda: window("Zumpel"))
        wait_until("the launcher to hide", lambda: not showing(launcher) or None, 10)
        covered = wait_until("Zumpel to fill the output", lambda: size(zumpel) == OUTPUT or None, 10)
        print(f"Zumpel open full screen: {size(zumpel)}, covering the output: {covered}")

        exit_button = find(zumpel, "push button", "Exit")
        if exit_button is None:
            fail("no Exit button in Zumpel")
        press(exit_button)
        status = ended(pack)
        print(f"Exit ended the program with status {status}")
        if status != 0:
            fail(f"the program ended with status {status}")

        board_process = start("--game", "tervana-int", log=log)
        board = wait_until("the board window", lambda: window("Tervana INT"))
        print(f"board window open on Wayland: {size(board)}")
        if size(board) != (682, 682):
            fail(f"the board window is {size(board)}, not 682 x 682")
        if window("Vandrel Pack v1.93"):
            fail("the launcher is shown beside the board game")
        board_process.terminate()
        ended(board_process)
    print("wayland end-to-end: passed")


main()
