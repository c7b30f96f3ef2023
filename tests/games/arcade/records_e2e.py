#!/usr/bin/python3
# A best score as a player with an assistive tool meets it: Glyfo is chosen
# from the launcher's Play menu and started through the bus; the figure sweeps
# the ground with K and L until food ends the game; the record panel offers
# the first place, the name is written into its box and OK pressed, all over
# the bus. Exit ends the program; a second start shows the launcher, whose
# Scores menu opens Glyfo's table with the name, its score and its mark.
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "e2e"))
from atspi import act, application, fail, find, find_all, need, screenshot, text, wait_for  # noqa: E402

PROGRAM, WORK = sys.argv[1], sys.argv[2]
NAME = "Tess Tester"


def start():
    pack = subprocess.Popen([PROGRAM], stdout=open(os.path.join(WORK, "pack.log"), "a"), stderr=subprocess.STDOUT)
    app = wait_for(lambda: pack.poll() is None and application(), 60, "the pack on the accessibility bus")
    return pack, app


def finish(pack):
    try:
        status = pack.wait(20)
    except subprocess.TimeoutExpired:
        pack.kill()
        fail("the program did not end")
    if status != 0:
        fail("the program ended with status %d" % status)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "25", *names], check=True)


pack, app = start()
act(need(app, "menu item", "Glyfo - collect the digits and letters (year 1998?)", seconds=30, visible=False), "Press")
wid = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Glyfo$"],
                                      capture_output=True, text=True).stdout.split(), 30, "the Glyfo window")[0]
subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
act(need(app, "push button", "Start the Game"), "Press")
need(app, "push button", "New Game")

# Sweeping the ground meets the falling food soon.
deadline = time.monotonic() + 150
while find(app, "label", "Game Over") is None:
    if time.monotonic() > deadline:
        fail("no food met the figure in 150 s")
    key(*(["l"] * 14 + ["k"] * 28 + ["l"] * 14))
panel_text = need(app, "label", "New record! 1st place")
box = need(app, "text", "Your name")
suggested = text(box)
if not suggested.strip():
    fail("the name box offers no name")
screenshot(os.path.join(WORK, "glyfo-record.png"))
box.get_editable_text_iface().set_text_contents(NAME)
act(need(app, "push button", "OK"), "Press")
wait_for(lambda: find(app, "text", "Your name") is None, 10, "the record panel to close")
act(need(app, "push button", "Exit"), "Press")
finish(pack)

# A new start: the launcher's Scores menu finds the record again.
pack, app = start()
act(need(app, "menu item", "Glyfo", seconds=30, visible=False), "Press")
table = need(app, "table", "Glyfo best scores, Medium", seconds=20)
cells = wait_for(lambda: [text(cell) for cell in find_all(table, "table cell")], 10, "the table's cells")
screenshot(os.path.join(WORK, "glyfo-scores.png"))
if NAME not in cells:
    fail("the Scores table does not hold %r: %r" % (NAME, cells))
at = cells.index(NAME)
if cells[at - 1] != "1" or cells[at - 2] not in ("\u25BA", "your newest record"):
    fail("the record is not first and marked: %r" % cells[at - 2:at + 3])
print("record of %s: %s" % (NAME, cells[at + 1]))
act(need(app, "push button", "Close"), "Press")
wait_for(lambda: find(app, "table", "Glyfo best scores, Medium") is None, 10, "the Scores window to close")
pack.terminate()
pack.wait(20)
