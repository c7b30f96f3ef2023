# Finding and working the pack's controls the way an assistive tool does, over
# AT-SPI: by role, name and description, with their actions (Press, Toggle).
# Used by the end-to-end tests that drive the program through accessibility.
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APPLICATION = "VandrelPack"


def fail(message):
    print("FAILED: " + message, flush=True)
    sys.exit(1)


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    fail("waited %g s for %s" % (seconds, what))


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APPLICATION:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def enabled(node):
    return node.get_state_set().contains(Atspi.StateType.ENABLED)


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def find_all(root, role, name=None, description=None, visible=True):
    found = []
    for node in walk(root):
        if node.get_role_name() != role:
            continue
        if name is not None and (node.get_name() or "").strip() != name:
            continue
        if description is not None and (node.get_description() or "") != description:
            continue
        if visible and not showing(node):
            continue
        found.append(node)
    return found


def find(root, role, name=None, description=None, visible=True):
    matches = find_all(root, role, name, description, visible)
    return matches[0] if matches else None


def need(root, role, name=None, description=None, seconds=10, visible=True):
    what = "%s %r" % (role, name if name is not None else description)
    return wait_for(lambda: find(root, role, name, description, visible), seconds, what)


def act(node, action):
    actions = node.get_action_iface()
    names = [actions.get_action_name(i) for i in range(actions.get_n_actions())] if actions else []
    if action not in names:
        fail("%s %r has no %s action (it has %s)" % (node.get_role_name(), node.get_name(), action, names))
    actions.do_action(names.index(action))


def text(node):
    iface = node.get_text_iface()
    if iface is None:
        return node.get_name() or ""
    return iface.get_text(0, iface.get_character_count())


def extents(node):
    box = node.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def count_colour(path, x, y, width, height, rgb):
    """Pixels of exactly this colour in a rectangle of a screenshot."""
    raw = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                          "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return sum(1 for i in range(0, len(raw) - 2, 3) if (raw[i], raw[i + 1], raw[i + 2]) == rgb)
