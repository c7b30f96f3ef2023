#pragma once

#include <string>

namespace vandrel::board {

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

protected:
    BoardView() = default;
    BoardView(const BoardView&) = default;
    BoardView& operator=(const BoardView&) = default;
};

} // namespace vandrel::board
