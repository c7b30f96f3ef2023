#!/usr/bin/python3
# A game played through accessibility, killed, and continued. "play": two
# players roll and buy what they land on until two properties are sold, then
# the screen is photographed once the save of the last deal is on the disk.
# "continue": the next start offers Continue; pressed, it must bring back the
# very same screen: panels, marks, tokens, dice, the turn button, the open
# menu and the message line.
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi import act, application, enabled, extents, fail, find, need, screenshot, wait_for  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_atspi import FIELDS, settled  # noqa: E402

PHASE, WORK, PACK, SAVE = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
NAMES = {number: name for name, number in FIELDS.items()}


def board_window():
    try:
        os.kill(PACK, 0)
    except OSError:
        fail("the program ended before its board showed on the accessibility bus")
    app = application()
    return app and find(app, "filler", "Tervana INT")


def save_bytes():
    try:
        with open(SAVE, "rb") as file:
            return file.read()
    except OSError:
        return b""


def saved_after(previous):
    """The save, once the writes of the last action have changed it (a refused
    action may change nothing: then what is there after a while)."""
    deadline = time.monotonic() + 5
    while save_bytes() == previous and time.monotonic() < deadline:
        time.sleep(0.05)
    return json.loads(save_bytes().decode("utf-8"))


def window_pixels(path, board):
    x, y, w, h = extents(board)
    return subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-depth", "8",
                           "rgb:-"], check=True, capture_output=True).stdout


board = wait_for(board_window, 60, "the board window")
if PHASE == "play":
    act(need(board, "push button", "OK"), "Press")
    bought = 0
    for action in range(80):
        button = wait_for(lambda: settled(board), 30, "a token to land")
        previous = save_bytes()
        act(button, "Press")
        if button.get_name() != "Roll the dices":
            continue
        wait_for(lambda: settled(board), 30, "a token to land")
        game = saved_after(previous)
        player = game["currentPlayer"]
        field = game["players"][player - 1]["position"]
        if game["owner"][field - 1] != 7:
            continue
        act(need(board, "push button", "Player %d" % player), "Press")
        menu = need(board, "frame", "Player's menu")
        act(need(board, "push button", NAMES[field]), "Press")
        # The press lands as the flag comes up again; then the deal is offered.
        buy = wait_for(lambda: [node for node in [find(menu, "radio button", "Buy property")]
                                if node is not None and enabled(node)], 10, "Buy property to be offered")[0]
        act(buy, "Toggle")
        need(menu, "text", "Amount")
        previous = save_bytes()
        act(need(menu, "push button", "OK"), "Press")
        game = saved_after(previous)
        if game["owner"][field - 1] != player:
            fail("%s was not bought" % NAMES[field])
        bought += 1
        print("player %d bought %s" % (player, NAMES[field]), flush=True)
        if bought == 2:
            break
    if bought < 2:
        fail("two properties were not sold in 80 actions")
    time.sleep(0.5)  # the last paints of the deal
    screenshot(os.path.join(WORK, "before.png"))
else:
    if find(board, "label", "The saved game could not be read; a new game is set up.") is not None:
        fail("the save was refused")
    act(need(board, "push button", "Continue"), "Press")
    wait_for(lambda: find(board, "push button", "Continue") is None, 10, "the set-up dialog to close")
    before = os.path.join(WORK, "before.png")
    after = os.path.join(WORK, "after.png")
    expected = window_pixels(before, board)
    differ = None
    for _ in range(30):
        screenshot(after)
        shown = window_pixels(after, board)
        differ = sum(1 for i in range(0, len(shown), 3) if shown[i:i + 3] != expected[i:i + 3])
        if differ == 0:
            break
        time.sleep(0.2)
    if differ:
        fail("%d pixels of the board differ from the screen before the kill" % differ)
    act(need(board, "push button", "Close"), "Press")
print("%s: passed" % PHASE, flush=True)
