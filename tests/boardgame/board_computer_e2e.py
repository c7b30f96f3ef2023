#!/usr/bin/python3
# A person alone against the computer, through the accessibility bus only. The
# set-up gives player 2 to the computer; the person plays several rounds, buying
# what he lands on, and sees on the message line the computer buy and pay him
# rent, while his Roll stays unavailable during the computer's turns. Then a new
# game with both seats the computer's runs to its end by itself and names the
# winner.
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi import act, enabled, fail, find, find_all, need, screenshot, text, wait_for  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_atspi import FIELDS, centre, open_board, settled  # noqa: E402

WORK = sys.argv[1]
PACK = int(sys.argv[2])
RENT_WORDS = (" Pay a rent of", " has charged", " for the water and/or electricity")

board = open_board(PACK)
act(need(board, "push button", "Human", description="Seat of player 2"), "Press")
need(board, "push button", "Computer", description="Seat of player 2")
if text(need(board, "text", "Name of player 2")).strip() != "Computer 2":
    fail("the computer's seat did not take the name Computer 2")
screenshot(os.path.join(WORK, "setup.png"))
act(need(board, "push button", "OK"), "Press")
line = need(board, "label", description="Message line")
current = need(board, "label", description="Current player")

seen = []
computer_bought = computer_paid_rent = False
roll_locked = True


def watch():
    """Notes each new text of the message line, and whether Roll answered on the computer's turn."""
    global computer_bought, computer_paid_rent, roll_locked
    message = line.get_name() or ""
    if message and (not seen or seen[-1] != message):
        seen.append(message)
        print("message: %r (%s)" % (message, current.get_name().strip()), flush=True)
        computer_turn = current.get_name().strip() == "Computer 2"
        computer_bought = computer_bought or (message.startswith(" Computer 2 buys ") and computer_turn)
        computer_paid_rent = computer_paid_rent or (computer_turn and any(w in message for w in RENT_WORDS))
    if current.get_name().strip() == "Computer 2":
        roll = find(board, "push button", "Roll the dices")
        # Read apart, the two may straddle the computer passing the turn on:
        # only a turn still the computer's after Roll was seen enabled counts.
        if roll is not None and enabled(roll) and current.get_name().strip() == "Computer 2":
            roll_locked = False


def my_turn():
    watch()
    return current.get_name().strip() == "Player 1" and settled(board)


def buy_where_i_stand():
    tx, ty = centre(need(board, "filler", "Player 1's token"))
    flags = [node for node in find_all(board, "push button") if node.get_name() in FIELDS]
    nearest = min(flags, key=lambda f: (centre(f)[0] - tx) ** 2 + (centre(f)[1] - ty) ** 2)
    act(need(board, "push button", "Player 1"), "Press")
    menu = need(board, "frame", "Player's menu")
    act(nearest, "Press")
    time.sleep(0.3)
    buy = need(menu, "radio button", "Buy property")
    picked = need(board, "label", description="Selected field").get_name().strip()
    if picked == nearest.get_name() and enabled(buy):  # not his own field, nor the computer's built one
        act(buy, "Toggle")
        wait_for(lambda: find(menu, "text", "Amount"), 5, "the amount box")
    act(need(menu, "push button", "OK"), "Press")  # buys, or closes the menu when nothing was chosen
    time.sleep(0.3)


def leave_jail():
    act(need(board, "push button", "Player 1"), "Press")
    menu = need(board, "frame", "Player's menu")
    act(need(menu, "radio button", "Exit from the jail"), "Toggle")
    act(need(menu, "push button", "OK"), "Press")
    time.sleep(0.3)


for turn in range(150):
    button = wait_for(my_turn, 120, "the person's turn")
    if button.get_name() == "Next":
        act(button, "Press")
        time.sleep(0.3)
        if "has to go out from the jail" in (line.get_name() or ""):
            leave_jail()
        continue
    act(button, "Press")
    time.sleep(0.3)
    wait_for(lambda: settled(board), 30, "the person's token to land")
    if turn < 20:  # then he keeps his cash for the rents
        buy_where_i_stand()
    if turn == 3:
        screenshot(os.path.join(WORK, "playing.png"))
    if computer_bought and computer_paid_rent:
        break
if not computer_bought:
    fail("the computer bought nothing in %d turns" % (turn + 1))
if not computer_paid_rent:
    fail("the computer never paid rent in %d turns" % (turn + 1))
if not roll_locked:
    fail("Roll answered during the computer's turn")
print("the computer bought and paid rent within %d turns" % (turn + 1), flush=True)

# A game of computers only, from start to end without a person's press.
act(need(board, "push button", "New Game"), "Press")
act(need(board, "push button", "Human", description="Seat of player 1"), "Press")
need(board, "push button", "Computer", description="Seat of player 2")
act(need(board, "push button", "OK"), "Press")
started = time.monotonic()
winner = wait_for(lambda: (line.get_name() or "").endswith(" wins the game!") and line.get_name(), 1500,
                  "the computers' game to end")
print("%s after %.0f s" % (winner.strip(), time.monotonic() - started), flush=True)
if winner.strip() not in ("Computer 1 wins the game!", "Computer 2 wins the game!"):
    fail("the winner line reads %r" % winner)
for gone in ("Roll the dices", "Next"):
    if find(board, "push button", gone) is not None:
        fail("%s is still shown after the end" % gone)
screenshot(os.path.join(WORK, "demonstration.png"))
act(need(board, "push button", "Close"), "Press")
print("against the computer through accessibility: passed", flush=True)
