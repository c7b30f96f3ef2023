// The small shared pictures (fire, flower, square) and the mouse cursor.

#include "Assets.h"
#include "Pixels.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

// Each letter of the rows picks its colour from the palette below; '.' has no palette entry, so
// those cells are left to spriteFromRows.
QImage drawFire()
{
    // Dark red rim, then red, orange and yellow towards a pale hot core.
    return spriteFromRows(16, 16,
                          {
                              "................",
                              "........R.......",
                              ".......RR.......",
                              ".......RrR......",
                              "......RrrR..R...",
                              "..R...RrorR.RR..",
                              "..RR.RrooorRRrR.",
                              ".RrR.RrooorRrrR.",
                              ".RrRRroyyorrroR.",
                              ".RrrrroyyyorooR.",
                              ".RrooyyywyyoorR.",
                              ".RroyyywwwyyorR.",
                              ".RroyywwwwwyorR.",
                              "..RroyywwwyyoR..",
                              "...RRooyyyooR...",
                              "....RRRRRRRR....",
                          },
                          {
                              {'R', qRgb(150, 20, 16)},
                              {'r', qRgb(230, 48, 24)},
                              {'o', qRgb(255, 136, 16)},
                              {'y', qRgb(255, 214, 40)},
                              {'w', qRgb(255, 248, 184)},
                          });
}

// Only the stem and leaves come from the rows, in rows 11 to 15; the petals and heart are then
// computed into rows 0 to 10 above them.
QImage drawFlower()
{
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      "................",
                                      ".......g..ll....",
                                      "...ll..g.lLll...",
                                      "..lLll.gllll....",
                                      "...llllg........",
                                      ".......g........",
                                  },
                                  {
                                      {'g', qRgb(52, 150, 48)},
                                      {'l', qRgb(72, 184, 60)},
                                      {'L', qRgb(140, 220, 100)},
                                  });
    // Five round petals around a yellow heart. Each pixel belongs to the
    // nearest petal; where two petals meet a darker crease keeps them apart.
    const double cx = 7.5;
    // The heart's centre; the five petal centres sit 2.9 px from it.
    const double cy = 6.0;
    const QRgb crease = qRgb(196, 40, 112);
    const QRgb petal = qRgb(244, 96, 164);
    const QRgb petalLight = qRgb(255, 182, 216);
    struct Petal {
        double x;
        double y;
    };
    std::vector<Petal> petals;
    for (int i = 0; i < 5; ++i) {
        // Starting at minus a quarter turn puts the first petal straight above the heart, since
        // image y grows downwards: i = 0 gives (7.5, 3.1). Each later petal is 72 degrees further
        // round.
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        petals.push_back({cx + 2.9 * std::cos(angle), cy + 2.9 * std::sin(angle)});
    }
    // Only rows 0 to 10 are touched, so the stem and leaves drawn from the rows are never
    // overwritten.
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            // nearest and second hold the two smallest distances seen; a new nearest pushes the
            // old one down into second.
            double nearest = 1e9;
            double second = 1e9;
            const Petal* owner = nullptr;
            for (const Petal& p : petals) {
                const double d = std::hypot(px - p.x, py - p.y);
                if (d < nearest) {
                    second = nearest;
                    nearest = d;
                    owner = &p;
                } else if (d < second) {
                    second = d;
                }
            }
            const double heart = std::hypot(px - cx, py - cy);
            // Tested before the petals so the heart wins inside 1.6 px; its upper-left quarter
            // takes the lighter yellow.
            if (heart < 1.6) {
                image.setPixel(x, y, (px < cx && py < cy) ? qRgb(255, 240, 110) : qRgb(246, 184, 28));
                continue;
            }
            // Pixels more than 2.45 px from every petal centre keep what the rows gave them.
            if (nearest > 2.45)
                continue;
            QRgb colour = petal;
            // A gap under 0.7 between the two nearest distances means the pixel lies on the border
            // between two petals. Otherwise a pixel whose offsets from its own petal's centre sum
            // below -0.8, that is up and to the left of it, is lit.
            if (second - nearest < 0.7)
                colour = crease;
            else if ((px - owner->x) + (py - owner->y) < -0.8)
                colour = petalLight;
            image.setPixel(x, y, colour);
        }
    }
    // Called last, so it works on the finished petals, heart and stem together.
    addOutline(image);
    return image;
}

// The RGB32 image has no alpha, so every one of the 256 pixels is set by the loop below.
QImage drawSquare()
{
    // A yellow tile with a two-pixel bevel; it fills its cell so that it can
    // also be drawn opaque.
    QImage image(16, 16, QImage::Format_RGB32);
    const QRgb rim = qRgb(140, 96, 8);
    const QRgb face = qRgb(252, 212, 24);
    const QRgb faceLow = qRgb(240, 190, 12);
    const QRgb lit = qRgb(255, 246, 160);
    const QRgb litInner = qRgb(255, 232, 96);
    const QRgb dark = qRgb(200, 140, 0);
    const QRgb darkInner = qRgb(226, 168, 6);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int fromRight = 15 - x;
            const int fromBottom = 15 - y;
            // The vertical gradient only shows in rows 3 to 12, where the factor runs from 0 at y
            // = 3 to 0.8 at y = 12. Rows 0 to 2 and 13 to 15 are all taken by the rim and bevel
            // branches.
            QRgb colour = mix(face, faceLow, (y - 3) / 9.0 * 0.8);
            // The order of the branches matters: rim, then the lit top and left, then the dark
            // bottom and right. Where a lit row meets a dark column, as at (1, 14) or (14, 1), the
            // pixel takes the plain face colour instead.
            if (x == 0 || y == 0 || fromRight == 0 || fromBottom == 0)
                colour = rim;
            else if ((y == 1 && x < 15) || (x == 1 && y < 15))
                colour = (fromRight == 1 || fromBottom == 1) ? face : lit;
            else if (fromBottom == 1 || fromRight == 1)
                colour = dark;
            else if ((y == 2 && x < 14) || (x == 2 && y < 14))
                colour = (fromRight == 2 || fromBottom == 2) ? face : litInner;
            else if (fromBottom == 2 || fromRight == 2)
                colour = darkInner;
            image.setPixel(x, y, colour);
        }
    }
    // A small gloss on the face.
    image.setPixel(4, 4, qRgb(255, 250, 200));
    image.setPixel(5, 4, qRgb(255, 240, 150));
    image.setPixel(4, 5, qRgb(255, 240, 150));
    return image;
}

// A 23-row arrow in the top-left of a 32 x 32 transparent image.
QImage drawCursor()
{
    // 'k' outline, 'f' fill; the tip pixel (0, 0) is the hot spot.
    const std::vector<const char*> rows = {
        "k",
        "kk",
        "kfk",
        "kffk",
        "kfffk",
        "kffffk",
        "kfffffk",
        "kffffffk",
        "kfffffffk",
        "kffffffffk",
        "kfffffffffk",
        "kffffffffffk",
        "kfffffffffffk",
        "kffffffkkkkkk",
        "kffffffk",
        "kfffkfffk",
        "kffk.kfffk",
        "kfk..kfffk",
        "kk....kfffk",
        "k.....kfffk",
        ".......kfffk",
        ".......kfffk",
        "........kkk",
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The shadow is the arrow's shape moved by (2, 2) at alpha 70. The arrow drawn next covers it
    // wherever they overlap, so it only shows beyond the arrow's lower and right edges.
    const QColor shadow(0, 0, 0, 70);
    // A faint drop shadow first, so the arrow stands out on any background.
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; rows[y][x] != '\0'; ++x)
            if (rows[y][x] != '.')
                image.setPixelColor(x + 2, y + 2, shadow);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; rows[y][x] != '\0'; ++x) {
            if (rows[y][x] == 'k') {
                image.setPixel(x, y, qRgb(0, 0, 0));
            } else if (rows[y][x] == 'f') {
                // Golden yellow, lighter along the left edge and towards the tip.
                QRgb fill = mix(qRgb(255, 236, 110), qRgb(255, 160, 24), y / 21.0);
                // Column 1 is the first fill column next to the left outline.
                if (x == 1)
                    fill = mix(fill, qRgb(255, 255, 255), 0.45);
                image.setPixel(x, y, fill);
            }
        }
    }
    return image;
}

}  // namespace assetgen
