#pragma once

#include <cstdint>
#include <string>

namespace vandrel::board {

// The one of the two buttons sharing a place in the turn area that is visible.
enum class TurnButton : std::uint8_t {
    Roll, // "Roll the dices"
    Next, // "Next"
    None, // neither: the game is over
};

// What the board's rules need the screen to do. The board window implements it;
// tests record the calls. Texts arrive ready to show, in the chosen language,
// with their leading blanks.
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
    // when it rests); its picture goes up and left of the point, as PlaceToken does.
    virtual void placeToken(int player, int x, int y) = 0;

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
