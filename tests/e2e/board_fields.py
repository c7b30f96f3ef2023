# What the board game's drivers share: the properties by their English names,
# as their flags are called on the accessibility bus, with their field numbers,
# and the turn button that answers once a token has landed.
from atspi import enabled, find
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
