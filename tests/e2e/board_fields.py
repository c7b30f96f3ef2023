# The board game's properties by their English names, as their flags are
# called on the accessibility bus, with their field numbers.
FIELDS = {
    "Haiti": 2, "Brazil": 4, "Highway": 6, "Egypt": 7, "Mexico": 9, "Japan": 10, "Denmark": 12, "Current": 13,
    "Sweden": 14, "Israel": 15, "Railway": 16, "Turkey": 17, "Kenya": 19, "Italy": 20, "India": 22, "China": 24,
    "Germany": 25, "Harbour": 26, "Russia": 27, "Spain": 28, "Water": 29, "France": 30, "UK": 32,
    "Australia": 33, "Canada": 35, "Airport": 36, "USA": 38, "Croatia": 40,
}
