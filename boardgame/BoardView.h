#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vandrel::board {

// The one of the two buttons sharing a place in the turn area that is visible.
enum class TurnButton : std::uint8_t {
    Roll, // "Roll the dices"
    Next, // "Next"
    None, // neither: the game is over
};

// What the board's rules need the screen to do. WidgetBoardView implements it
// on the board window; tests record the calls. Texts arrive ready to show, in
// the chosen language, with their leading blanks.
// Everything the business menu shows besides the amount box. Each time it is
// shown, every business option is un-chosen and the amount box hidden.
struct BusinessMenuContent {
    int player = 0;                // whose menu: his picture from his panel
    std::string name;              // his panel name
    std::string cash;              // number text
    std::string debt;              // number text of what he owes creditors still in the game
    std::string selectedField;     // one blank and the 12-character field name, or empty
    std::string buyCaption;        // option 1: "Buy property" or "Unmortgage"
    std::array<bool, 7> offered{}; // index = business 1..6; index 0 unused
};

// The amount box of business 1.
struct AmountBox {
    bool visible = false;
    bool editable = false;
    std::string text;
};

// One of the three information cards, filled for one property.
enum class FieldCardKind : std::uint8_t { Country, Facility, Utility };

struct FieldCard {
    FieldCardKind kind = FieldCardKind::Country;
    std::string name;  // one blank and the 12-character field name
    int ownerMark = 0; // 0 none, 1..4 the owner
    int mortgageMark = 0; // 0 not mortgaged, 1 mortgaged
    // Countries only, as the card lists them: price, house, hotel; then the rents
    // with no buildings, for the whole group, for one to four houses, for the hotel.
    // Each is one blank followed by the number text.
    std::array<std::string, 10> figures;
};

class BoardView {
public:
    virtual ~BoardView() = default;

    // Replaces the message line; an empty text empties it.
    virtual void showMessage(const std::string& text) = 0;

    // The system's alert sound, given with refusals.
    virtual void beep() = 0;

    // Player p's panel shows this as his total capital (number text).
    virtual void showCapital(int player, const std::string& capitalText) = 0;

    // Player p's panel shows this name (already trimmed and followed by one blank).
    virtual void showPlayerName(int player, const std::string& name) = 0;

    // Opens player p's business menu afresh, as a click on his panel does,
    // whether or not his panel is enabled.
    virtual void openBusinessMenu(int player) = 0;

    // Hides the business menu (a roll and the end of a turn close it).
    virtual void closeBusinessMenu() = 0;

    // Shows (or refreshes) the business menu with this content.
    virtual void showBusinessMenu(const BusinessMenuContent& content) = 0;

    // The amount box of the open menu.
    virtual void showAmount(const AmountBox& box) = 0;

    // Whether the "Classic rules" box of the set-up dialog is checked, read at
    // each decision that depends on the rule set.
    virtual bool classicRules() const = 0;

    // Hides the three information cards.
    virtual void hideFieldCards() = 0;
    // Fills the card of that kind and shows it (the others are left as they are).
    virtual void showFieldCard(const FieldCard& card) = 0;

    // Repaints the owner and mortgage marks of every field from the tables.
    virtual void DrawOwnerMarks() = 0;
    // Repaints the building strip of one field.
    virtual void DrawBuildings(int field) = 0;

    // Player p's token leaves the board (he went bankrupt).
    virtual void hideToken(int player) = 0;

    // The two dice show these faces, 1..6.
    virtual void showDice(int first, int second) = 0;
    // Both dice pictures are emptied.
    virtual void clearDice() = 0;

    // The turn area shows whose turn it is: player p's picture and his panel name.
    virtual void showCurrentPlayer(int player, const std::string& name) = 0;

    // Shows one of the roll and next buttons and hides the other (or both).
    virtual void showTurnButton(TurnButton button) = 0;

    // Enables or disables New Game, Help, Roll and Next together.
    virtual void enableButtons(bool enabled) = 0;

    // Player p's panel answers clicks (opens his business menu) only while enabled.
    virtual void enablePanel(int player, bool enabled) = 0;

    // Player p's panel shows this jail mark ("# 3" .. "# 0", empty when free).
    virtual void showJailMark(int player, const std::string& text) = 0;

    // Player p's token stands on this point of the window, in twips (a token spot
    // when it rests); its picture goes up and left of the point.
    virtual void PlaceToken(int player, int x, int y) = 0;

    // A token move is waiting to be animated. Arm a one-shot timer of 50 ms;
    // when it fires, call TurnEngine::moveFrame() at once and then every 25 ms
    // until it stops answering Moving. A landing that starts a further move (a
    // card, the way to jail) asks again from inside the last frame, so the
    // one-shot must not be cancelled by stopping the frames.
    virtual void armMoveTimer() = 0;

protected:
    BoardView() = default;
    BoardView(const BoardView&) = default;
    BoardView& operator=(const BoardView&) = default;
};

} // namespace vandrel::board
