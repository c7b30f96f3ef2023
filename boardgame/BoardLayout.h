#pragma once

#include "BoardWidgets.h"

#include <QColor>

class QWidget;

namespace vandrel::board {

class BoardPictures;

// Builds the board window's controls where the layout puts them (in twips):
// the board picture, the centre panel with its title bar, turn area and message
// line, the set-up dialog, the help, the players' panels and tokens, the flags,
// the business menu and the three information cards. Only building: the window
// connects the controls, and their texts come with the language.
class BoardLayout {
public:
    static constexpr int kWindowPixels = 682; // 10230 twips, across and down
    static QColor windowGrey() { return {224, 224, 224}; }

    // Builds every control on window, in the order the focus chain follows.
    // language: the one the tokens are first named in.
    static BoardWidgets build(QWidget& window, const BoardPictures& pictures, int language);
};

} // namespace vandrel::board
