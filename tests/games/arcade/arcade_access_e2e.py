#!/usr/bin/python3
# The arcade games as a player without a mouse meets them. Each game is started
# with --game; keys go in through the X server (xdotool), what happened is read
# back over the accessibility bus and from screenshots.
#   keyboard: the start button has the focus; Return starts; the game keys play;
#             Esc pauses and resumes; Tab and Return start a new game and exit.
#   reader:   every figure that changes during play reads as shown, and a
#             button hidden during play does nothing when an assistive tool
#             presses it.
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "e2e"))
from atspi import Atspi, act, application, extents, fail, find, find_all, need, screenshot, showing, walk, wait_for  # noqa: E402

PROGRAM, MODE, WORK = sys.argv[1], sys.argv[2], sys.argv[3]

# name, the start button's caption, what the button reads once playing (None: it hides)
GAMES = [
    ("Zumpel", "Start the Game", "New Game"),
    ("Glyfo", "Start the Game", "New Game"),
    ("Tumbla", "Start the Game", "New Game"),
    ("Bounzo", "Continue", None),
    ("Driving", "Start the Game", None),
]


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def hold(name, down):
    subprocess.run(["xdotool", "keydown" if down else "keyup", name], check=True)


def focused(app):
    for node in walk(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def focused_button(app):
    node = focused(app)
    if node is None or node.get_role_name() != "push button":
        return None
    return (node.get_name() or "").strip()


def button(app, caption):
    return find(app, "push button", caption)


def label(app, text):
    return find(app, "label", text)


def tab_to(app, caption):
    for _ in range(12):
        if focused_button(app) == caption:
            return
        key("Tab")
        time.sleep(0.1)
    fail("Tab never reached %r (the focus is on %r)" % (caption, focused_button(app)))


def differs(first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"], capture_output=True, text=True)
    return int(float(result.stderr.split()[0] or 0)) > 200


def start(game):
    pack = subprocess.Popen([PROGRAM, "--game", game], stdout=open(os.path.join(WORK, game + ".log"), "w"),
                            stderr=subprocess.STDOUT)

    def window():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % game],
                                capture_output=True, text=True)
        return result.stdout.split()[0] if result.stdout.split() else None

    wid = wait_for(window, 60, "the %s window" % game)
    # The keyboard goes to the window as a window manager would hand it over; no pointer moves.
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    app = wait_for(lambda: pack.poll() is None and application(), 30, "%s on the accessibility bus" % game)
    return pack, app


def finish(pack, game):
    try:
        status = pack.wait(20)
    except subprocess.TimeoutExpired:
        pack.kill()
        fail("%s did not end" % game)
    if status != 0:
        fail("%s ended with status %d" % (game, status))


def play_by_keyboard(game, start_caption, playing_caption):
    pack, app = start(game)
    shot = lambda step: os.path.join(WORK, "%s-%s.png" % (game.lower(), step))  # noqa: E731
    wait_for(lambda: focused_button(app) == start_caption, 10, "%s: the focus on %r" % (game, start_caption))
    screenshot(shot("ready"))

    key("Return")
    if playing_caption:
        need(app, "push button", playing_caption)
    else:
        wait_for(lambda: button(app, start_caption) is None, 10, "%s: %r gone once playing" % (game, start_caption))
    # Play a little: the picture moves while a game key is held.
    screenshot(shot("started"))
    for name in (["w", "l"] if game == "Driving" else ["l", "w"]):
        hold(name, True)
        time.sleep(0.3)
        hold(name, False)
    wait_for(lambda: screenshot(shot("played")) or differs(shot("started"), shot("played")), 15,
             "%s: the screen to change while playing" % game)

    key("Escape")
    if game == "Driving":
        need(app, "push button", "New Game")
    else:
        need(app, "label", "Paused")
    screenshot(shot("paused"))
    key("Escape")
    if game == "Driving":
        wait_for(lambda: button(app, "New Game") is None, 10, "Driving: the menu gone on resuming")
    else:
        wait_for(lambda: label(app, "Paused") is None, 10, "%s: Paused gone on resuming" % game)

    # A new game from the keyboard; Driving's menu is there in the pause.
    if game == "Driving":
        key("Escape")
        need(app, "push button", "New Game")
    tab_to(app, "New Game")
    screenshot(shot("new-game-focused"))
    key("Return")
    need(app, "push button", start_caption)
    if game != "Bounzo":
        wait_for(lambda: button(app, "New Game") is None, 10, "%s: back to the start" % game)

    tab_to(app, "Exit")
    key("Return")
    finish(pack, game)
    print("%s by keyboard: passed" % game, flush=True)


def value_beside(app, caption):
    """The label right of a caption on the same line: the figure the caption names."""
    anchor = need(app, "label", caption)
    ax, ay, aw, _ = extents(anchor)
    beside = [node for node in find_all(app, "label") if abs(extents(node)[1] - ay) <= 3 and extents(node)[0] >= ax + aw - 2]
    if not beside:
        fail("nothing beside %r" % caption)
    return min(beside, key=lambda node: extents(node)[0]).get_name() or ""


def read_aloud(game, start_caption, playing_caption):
    pack, app = start(game)
    wait_for(lambda: focused_button(app) == start_caption, 10, "%s: the focus on %r" % (game, start_caption))
    for fixed in ("Status", "Game speed"):
        if find(app, "label", fixed):
            fail("%s: a label reads the fixed name %r" % (game, fixed))
    if game == "Driving":
        bar = need(app, "scroll bar", "Game speed")
        value = bar.get_current_value()
        if round(value) != 100 or label(app, "100") is None:
            fail("Driving: the speed reads %r and its box %r" % (value, [n.get_name() for n in find_all(app, "label")]))
    key("Return")
    if game == "Zumpel":
        clock = re.compile(r"^\d+:\d+:\d+$")
        first = wait_for(lambda: [n.get_name() for n in find_all(app, "label") if clock.match(n.get_name() or "")],
                         10, "Zumpel: the clock")[0]
        wait_for(lambda: [n for n in find_all(app, "label") if clock.match(n.get_name() or "") and n.get_name() != first],
                 15, "Zumpel: the clock to read on from %r" % first)
    elif game == "Glyfo":
        if value_beside(app, "Score:") != "0" or not re.match(r"^\S+$", value_beside(app, "Sequence:")):
            fail("Glyfo reads score %r, sequence %r" % (value_beside(app, "Score:"), value_beside(app, "Sequence:")))
    elif game == "Tumbla":
        if value_beside(app, "Score:") != "0":
            fail("Tumbla reads score %r" % value_beside(app, "Score:"))
    elif game == "Bounzo":
        if value_beside(app, "Score:") != "0" or not re.match(r"^0/\d+$", value_beside(app, "Squares:")):
            fail("Bounzo reads score %r, squares %r" % (value_beside(app, "Score:"), value_beside(app, "Squares:")))
    elif game == "Driving":
        need(app, "label", "GEAR: 0/4    DAMAGE: 0%")
        status = [n for n in find_all(app, "label") if "GEAR:" in (n.get_name() or "")][0]
        if status.get_name() != "  GEAR: 0/4    DAMAGE: 0%":
            fail("Driving: the status reads %r" % status.get_name())
        key("w")
        wait_for(lambda: re.match(r"^  GEAR: 2/4    DAMAGE: \d+%$", status.get_name() or ""), 10,
                 "Driving: the status to read gear 2")
        # "New Game" hides while driving; pressed through the bus it must not end the drive.
        hidden = find(app, "push button", "New Game", visible=False)
        if hidden is None or showing(hidden):
            fail("Driving: no hidden New Game button while driving")
        act(hidden, "Press")
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            if button(app, "Start the Game") or button(app, "New Game") or "GEAR: 2/4" not in status.get_name():
                fail("Driving: pressing the hidden New Game changed the drive (%r)" % status.get_name())
            time.sleep(0.1)
        key("Escape")
    if game == "Driving":
        need(app, "push button", "New Game")
    elif game != "Bounzo":
        key("Escape")
        need(app, "label", "Paused")
    else:
        key("Escape")
        need(app, "label", "Paused")
    tab_to(app, "Exit")
    key("Return")
    finish(pack, game)
    print("%s read aloud: passed" % game, flush=True)


for game, start_caption, playing_caption in GAMES:
    (play_by_keyboard if MODE == "keyboard" else read_aloud)(game, start_caption, playing_caption)
