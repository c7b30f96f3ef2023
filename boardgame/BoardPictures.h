#pragma once

#include <QImage>
#include <QString>
#include <map>

namespace vandrel::board {

// The board window's pictures, loaded once from the resources: the frame and
// its Croatian labels, owner and mortgage marks, building strips, the title
// bar's pieces, the tokens and the dice faces.
class BoardPictures {
public:
    BoardPictures();

    // The picture of that name ("owner_2", "dice_5", ...); an empty one for a name not loaded.
    const QImage& image(const QString& name) const;

private:
    std::map<QString, QImage> images_;
};

} // namespace vandrel::board
