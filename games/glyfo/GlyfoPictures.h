#pragma once

#include <QImage>

namespace vandrel::glyfo {

// The letter and digit strip `picImg`: ten 16 x 16 tiles, its pink key already
// turned into transparency.
const QImage& LetterTiles();

// The empty playfield: the sky tile repeated from the top left, the top rows of the
// ground along the bottom (y 464 on).
QImage BuildPlayfieldBackground(const QImage& sky, const QImage& ground);

} // namespace vandrel::glyfo
