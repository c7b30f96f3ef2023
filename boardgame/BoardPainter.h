#pragma once

class QImage;

namespace vandrel::board {

class BoardPictures;
class BoardState;
struct BoardWidgets;

// Draws the board window's own pictures: the title bar, and on the board picture
// the frame with its labels in the chosen language, the owner and mortgage marks
// and the building strips, each as the tables say. The marks lie on the frame,
// so a repainted frame needs them drawn again.
class BoardPainter {
public:
    BoardPainter(const BoardWidgets& widgets, const BoardPictures& pictures, const BoardState& state);

    // The caption and its two buttons' pictures, at the screen's resolution.
    void paintTitleBar();
    // The frame round the board, with the Croatian labels in a Croatian game.
    void paintFrame();
    // The owner and mortgage marks of every field.
    void DrawOwnerMarks();
    // The building strip of one field; nothing for a field that takes no buildings.
    void DrawBuildings(int field);

    const QImage& boardPicture() const;

private:
    const BoardWidgets& widgets_;
    const BoardPictures& pictures_;
    const BoardState& state_;
};

} // namespace vandrel::board
