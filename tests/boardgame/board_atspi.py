# What the board game's end-to-end tests share: the fields by their English
# names, and how to tell that a token has landed, read over AT-SPI.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi import act, application, enabled, extents, fail, find, need, wait_for  # noqa: E402

FIELDS = {
    "Haiti": 2, "Brazil": 4, "Highway": 6, "Egypt": 7, "Mexico": 9, "Japan": 10, "Denmark": 12, "Current": 13,
    "Sweden": 14, "Israel": 15, "Railway": 16, "Turkey": 17, "Kenya": 19, "Italy": 20, "India": 22, "China": 24,
    "Germany": 25, "Harbour": 26, "Russia": 27, "Spain": 28, "Water": 29, "France": 30, "UK": 32,
    "Australia": 33, "Canada": 35, "Airport": 36, "USA": 38, "Croatia": 40,
}


def settled(board):
    """The token has landed: Roll or Next is shown and answers again."""
    for name in ("Roll the dices", "Next"):
        button = find(board, "push button", name)
        if button is not None and enabled(button):
            return button
    return None


def centre(node):
    x, y, w, h = extents(node)
    return x + w / 2, y + h / 2


def open_board(pack):
    """Waits for the pack (process id pack) on the bus and opens the board from the Play menu."""
    def pack_on_the_bus():
        try:
            os.kill(pack, 0)
        except OSError:
            fail("the program ended before it showed up on the accessibility bus")
        return application()

    app = wait_for(pack_on_the_bus, 60, "the pack on the accessibility bus")
    # The "Play" menu's items are there to be pressed while the menu is closed.
    act(need(app, "menu item", "Tervana INT - board game (year 1998?)", seconds=30, visible=False), "Press")
    return wait_for(lambda: find(app, "filler", "Tervana INT"), 60, "the board window")
