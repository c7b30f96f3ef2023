#!/usr/bin/python3
# The board game's business menu as a player with an assistive tool uses it:
# everything below goes through the accessibility bus (roles, names, Press and
# Toggle actions), nothing through the mouse. Two players roll until one of them
# stands on a property on offer; he opens his menu from his panel, picks the
# field by its flag and buys it; the board and the information card then show
# his owner mark. The other player goes bankrupt and the game freezes: Roll and
# Next are gone and no menu opens any more.
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi import (act, application, checked, count_colour, extents, fail, find, find_all,  # noqa: E402
                   need, screenshot, text, wait_for)
from board_fields import FIELDS, settled  # noqa: E402

WORK = sys.argv[1]
PACK = int(sys.argv[2])


def pack_on_the_bus():
    try:
        os.kill(PACK, 0)
    except OSError:
        fail("the program ended before it showed up on the accessibility bus")
    return application()

# The disc of each player's owner mark.
OWNER_COLOURS = {1: (150, 250, 255), 2: (255, 240, 40)}


def owner_mark(field):
    """Top-left corner of a field's owner mark in window pixels (15 twips each)."""
    if field <= 10:
        x, y = 915 * field - 795, 705
    elif field <= 20:
        x, y = 9255, 915 * field - 9960 - (15 if field == 13 else 0)
    elif field <= 30:
        x, y = 29100 - 915 * field, 9255
    else:
        x, y = 735, 38220 - 915 * field
    return x // 15, y // 15


def centre(node):
    x, y, w, h = extents(node)
    return x + w / 2, y + h / 2


app = wait_for(pack_on_the_bus, 60, "the pack on the accessibility bus")
# The "Play" menu's items are there to be pressed while the menu is closed.
act(need(app, "menu item", "Tervana INT - board game (year 1998?)", seconds=30, visible=False), "Press")
board = wait_for(lambda: find(app, "filler", "Tervana INT"), 60, "the board window")
if not checked(need(board, "radio button", "2 players")):
    fail("the set-up dialog does not offer two players")
act(need(board, "push button", "OK"), "Press")
wait_for(lambda: settled(board), 20, "the first turn")
window_x, window_y, _, _ = extents(board)

buyer = picked = None
for attempt in range(60):
    button = wait_for(lambda: settled(board), 30, "a token to land")
    if button.get_name() == "Next":
        act(button, "Press")
        time.sleep(0.4)
        continue
    act(button, "Press")
    time.sleep(0.4)
    wait_for(lambda: settled(board), 30, "a token to land")
    current = need(board, "label", description="Current player").get_name().strip()
    player = int(current.split()[-1])
    # The flag nearest the player's token belongs to the field he stands on.
    tx, ty = centre(need(board, "filler", "Player %d's token" % player))
    flags = [node for node in find_all(board, "push button") if node.get_name() in FIELDS]
    nearest = min(flags, key=lambda f: (centre(f)[0] - tx) ** 2 + (centre(f)[1] - ty) ** 2)
    act(need(board, "push button", current), "Press")  # his panel opens his menu
    menu = need(board, "frame", "Player's menu")
    act(nearest, "Press")
    time.sleep(0.5)
    picked = need(board, "label", description="Selected field").get_name().strip()
    if picked == nearest.get_name():
        act(need(menu, "radio button", "Buy property"), "Toggle")
        amount = wait_for(lambda: find(menu, "text", "Amount"), 5, "the amount box")
        price = text(amount).strip()
        act(need(menu, "push button", "OK"), "Press")
        buyer = player
        print("%s bought %s for %s" % (current, picked, price), flush=True)
        break
    act(need(menu, "push button", "OK"), "Press")  # nothing chosen: closes the menu
    time.sleep(0.4)
if buyer is None:
    fail("no property came on offer in 60 throws")

time.sleep(0.8)
card = need(board, "frame", picked)
owner = need(card, "image", "Owner")  # a label showing a picture
if owner.get_description() != "Player %d" % buyer:
    fail("the card names %r as the owner of %s" % (owner.get_description(), picked))
if need(board, "label", description="Selected field").get_name().strip():
    fail("the menu did not come back fresh after the deal")
shot = os.path.join(WORK, "bought.png")
screenshot(shot)
mx, my = owner_mark(FIELDS[picked])
on_board = count_colour(shot, window_x + mx, window_y + my, 16, 16, OWNER_COLOURS[buyer])
cx, cy, cw, ch = extents(owner)
on_card = count_colour(shot, cx, cy, cw, ch, OWNER_COLOURS[buyer])
print("owner mark pixels: board %d, card %d" % (on_board, on_card), flush=True)
if on_board < 40 or on_card < 40:
    fail("the owner mark of player %d is missing (board %d, card %d pixels)" % (buyer, on_board, on_card))

# The other player gives up.
other = 3 - buyer
act(need(board, "push button", "Player %d" % other), "Press")
menu = need(board, "frame", "Player's menu")
need(menu, "label", "Player %d" % other)
act(need(menu, "radio button", "Bankrupt"), "Toggle")
time.sleep(0.3)
act(need(menu, "push button", "OK"), "Press")
time.sleep(1.0)
for gone in ("Roll the dices", "Next"):
    if find(board, "push button", gone) is not None:
        fail("%s is still shown in a finished game" % gone)
if find(board, "frame", "Player's menu") is not None:
    fail("the menu stayed open after the bankruptcy")
act(need(board, "push button", "Player %d" % buyer), "Press")
time.sleep(0.8)
if find(board, "frame", "Player's menu") is not None:
    fail("a menu opened in a finished game")
screenshot(os.path.join(WORK, "frozen.png"))
need(board, "push button", "New Game")
act(need(board, "push button", "Close"), "Press")
print("business menu through accessibility: passed", flush=True)
