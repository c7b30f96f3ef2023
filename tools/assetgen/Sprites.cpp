// The game sprites: fifteen 16 x 16 frames on magenta, frame k at x = 16 k.
// 0 fire; 1 and 2 the figure facing left and right; 3..12 ten foods;
// 13 and 14 the penguin facing left and right.

#include "Assets.h"
#include "Pixels.h"

#include <iterator>

namespace assetgen {

namespace {

// Draws the figure facing left: the eye and mouth sit left of centre, the darker red 'r' pixels
// stick out to the left of the red 'R' cap, and the hair 'H' is on the right. The facing-right
// frame is this finished image mirrored, outline included.
QImage figureFacingLeft()
{
    // All sixteen rows are spelled out, each exactly 16 characters, which is the longest row
    // spriteFromRows accepts at this width. Keys are case-sensitive, so 'R' and 'r', or 'S' and
    // 's', are separate palette entries.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "......RRRR......",
                                      ".....RRRRRR.....",
                                      "...rrRRRRRRR....",
                                      ".....SSSSHHH....",
                                      "....SSeSSSHH....",
                                      "...SSSSSSSHH....",
                                      ".....SmmSSS.....",
                                      "......SSSS......",
                                      ".....BBBBBB.....",
                                      "...SBBBBBBBB....",
                                      ".....BBBBBBS....",
                                      ".....PPPPPP.....",
                                      ".....PP..PP.....",
                                      "....KKK.KKK.....",
                                      "................",
                                  },
                                  {
                                      {'R', qRgb(222, 44, 40)},
                                      {'r', qRgb(170, 26, 26)},
                                      {'H', qRgb(128, 72, 32)},
                                      {'S', qRgb(255, 206, 160)},
                                      {'e', qRgb(28, 28, 40)},
                                      {'m', qRgb(196, 82, 70)},
                                      {'B', qRgb(48, 112, 222)},
                                      {'P', qRgb(52, 60, 120)},
                                      {'K', qRgb(96, 52, 22)},
                                  });
    // Uses darkness 0.38 with no thin colours, so every shape is ringed. A magenta pixel whose
    // only drawn neighbour is a boot 'K' (96, 52, 22) becomes (36, 20, 8), each channel times 0.38
    // and then rounded.
    addOutline(image);
    return image;
}

// Draws an apple with a brown stem 'b', a leaf 'L' and 'l', a pale highlight 'w' at the upper left
// and a darker side 'd' on the right.
QImage apple()
{
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      "........b.LL....",
                                      "........bLLl....",
                                      "....rrrrbrrr....",
                                      "...rwwrrrrrrr...",
                                      "..rwwrrrrrrrrr..",
                                      "..rwrrrrrrrrrr..",
                                      "..rrrrrrrrrrrd..",
                                      "..rrrrrrrrrrrd..",
                                      "..rrrrrrrrrrdd..",
                                      "...rrrrrrrrdd...",
                                      "...rrrrrrrddd...",
                                      "....rrrrrddd....",
                                      ".....rrr.dd.....",
                                      "................",
                                  },
                                  {
                                      {'r', qRgb(226, 30, 36)},
                                      {'d', qRgb(166, 16, 28)},
                                      {'w', qRgb(255, 170, 160)},
                                      {'b', qRgb(110, 64, 24)},
                                      {'L', qRgb(80, 190, 60)},
                                      {'l', qRgb(44, 130, 40)},
                                  });
    // A ring pixel touching both 'r' (226, 30, 36) and 'd' (166, 16, 28) compares luminance, about
    // 89.3 against 62.2. It takes 'd', scaled to (63, 6, 11).
    addOutline(image);
    return image;
}

// Draws cherries: two round fruits with highlights, hanging from a one-pixel diagonal stem that
// carries a leaf.
QImage cherries()
{
    // Kept in a variable because the same value must appear both in the palette and in
    // addOutline's thin list. The thin match compares full opaque colours, so the two must be
    // identical.
    const QRgb stem = qRgb(70, 120, 30);
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "..........s.....",
                                      ".........sLLL...",
                                      "........s.LLl...",
                                      ".......s.s......",
                                      "......s...s.....",
                                      ".....s.....s....",
                                      "....s......s....",
                                      "..rrrr....rrrr..",
                                      ".rwrrrr..rwrrrr.",
                                      ".rwrrrr..rwrrrr.",
                                      ".rrrrrd..rrrrrd.",
                                      ".rrrrdd..rrrrdd.",
                                      "..rddd....rddd..",
                                      "................",
                                      "................",
                                  },
                                  {
                                      {'r', qRgb(214, 20, 40)},
                                      {'d', qRgb(150, 10, 30)},
                                      {'w', qRgb(255, 160, 170)},
                                      {'s', stem},
                                      {'L', qRgb(90, 196, 64)},
                                      {'l', qRgb(50, 140, 44)},
                                  });
    // Marking the stem as thin leaves magenta any pixel whose only drawn neighbours are stem
    // pixels. This keeps the diagonal stem one pixel wide instead of walled in by a ring. Stem
    // pixels still count as drawn, so they are never overwritten, and a pixel touching both stem
    // and leaf takes the leaf's darkened colour.
    addOutline(image, 0.38, {stem});
    return image;
}

// Draws a banana curving up to a brown tip 'b' at the upper right, with a second brown end at the
// left, a pale top edge 'Y' and a shaded underside 'd'.
QImage banana()
{
    // Only thirteen rows are given. The ring under the bottom 'd' row falls in row 12, and rows 13
    // to 15 keep the magenta fill.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      "................",
                                      ".............b..",
                                      "............Yb..",
                                      ".b.........YYy..",
                                      ".bY.......YYyy..",
                                      "..YY.....YYyyd..",
                                      "..yYYYYYYYyyyd..",
                                      "..yyyyyyyyyydd..",
                                      "...dyyyyyyydd...",
                                      "....ddddddd.....",
                                      "................",
                                  },
                                  {
                                      {'Y', qRgb(255, 244, 120)},
                                      {'y', qRgb(250, 214, 40)},
                                      {'d', qRgb(206, 160, 20)},
                                      {'b', qRgb(100, 70, 30)},
                                  });
    addOutline(image);
    return image;
}

// Draws a cheese wedge: a pale sloping top 'Y' over a front face 'c' with darker holes 'h' and a
// shaded right edge 'e'.
QImage cheese()
{
    // Fifteen rows, so the last row of the frame comes from the fill. The holes use 'h' rather
    // than '.', so they are drawn pixels and addOutline leaves them alone. A '.' inside the face
    // would instead be painted with the darkened colour of its darkest neighbour.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      "................",
                                      "...........YY...",
                                      ".........YYYY...",
                                      ".......YYYYYY...",
                                      ".....YYYYYYYY...",
                                      "...YYYYYYYYYY...",
                                      "..ccccccccccce..",
                                      "..cchccccchcce..",
                                      "..ccccchhcccce..",
                                      "..chcccchcccce..",
                                      "..cccccccccche..",
                                      "..ccccccccccce..",
                                      "................",
                                  },
                                  {
                                      {'Y', qRgb(255, 236, 120)},
                                      {'c', qRgb(252, 200, 40)},
                                      {'h', qRgb(204, 140, 16)},
                                      {'e', qRgb(222, 160, 24)},
                                  });
    addOutline(image);
    return image;
}

// Draws a carrot lying diagonally from the lower left to green leaves 'G' at the upper right, with
// a highlight 'O' along its upper edge and a shade 'd' along its lower edge.
QImage carrot()
{
    // Fifteen rows. The lone 'o' at the lower-left tip still gets ring pixels on its left, right
    // and lower sides, so the point stays outlined.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "............G...",
                                      "..........G.GG..",
                                      "...........GGG..",
                                      ".........oOGGG..",
                                      "........oOOoG...",
                                      ".......oOOooo...",
                                      "......oOOooo....",
                                      ".....oOoood.....",
                                      "....oOooodd.....",
                                      "...oOoodd.......",
                                      "...Oood.........",
                                      "..ood...........",
                                      "..o.............",
                                      "................",
                                  },
                                  {
                                      {'o', qRgb(250, 132, 20)},
                                      {'O', qRgb(255, 176, 80)},
                                      {'d', qRgb(206, 92, 10)},
                                      {'G', qRgb(60, 176, 50)},
                                  });
    addOutline(image);
    return image;
}

// Draws a pear with a stem 'b' and leaf 'L', a pale highlight 'P' down its left side and a shade
// 'd' along its right and bottom.
QImage pear()
{
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      ".......b........",
                                      ".......bLL......",
                                      "......pbp.......",
                                      "......ppp.......",
                                      ".....pPppp......",
                                      ".....Ppppd......",
                                      "....pPppppd.....",
                                      "...pPppppppd....",
                                      "...Pppppppppd...",
                                      "..pPppppppppd...",
                                      "..ppppppppppd...",
                                      "..pppppppppdd...",
                                      "...ppppppddd....",
                                      ".....dddd.......",
                                      "................",
                                  },
                                  {
                                      {'p', qRgb(190, 214, 60)},
                                      {'P', qRgb(232, 244, 140)},
                                      {'d', qRgb(142, 168, 36)},
                                      {'b', qRgb(110, 70, 30)},
                                      {'L', qRgb(70, 170, 50)},
                                  });
    // The bottom 'd' row is in row 14, so its ring lands in row 15, the last row of the frame, and
    // the outline closes.
    addOutline(image);
    return image;
}

// Draws grapes: a stem and leaf over a bunch of separate 3 x 3 grapes, each with a light corner
// 'V' and a dark corner 'u'.
QImage grapes()
{
    // Shared between the palette and the thin list for the same exact-match reason as in
    // cherries().
    const QRgb stem = qRgb(96, 70, 30);
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      ".......s.LL.....",
                                      ".......sLLl.....",
                                      "..Vvv.Vvv.Vvv...",
                                      "..vvu.vvu.vvu...",
                                      "..vuu.vuu.vuu...",
                                      "...Vvv.Vvv.Vvv..",
                                      "...vvu.vvu.vvu..",
                                      "...vuu.vuu.vuu..",
                                      "....Vvv.Vvv.....",
                                      "....vvu.vvu.....",
                                      "....vuu.vuu.....",
                                      "......Vvv.......",
                                      "......vvu.......",
                                      "......vuu.......",
                                      "................",
                                  },
                                  {
                                      {'V', qRgb(200, 140, 240)},
                                      {'v', qRgb(140, 60, 190)},
                                      {'u', qRgb(96, 30, 140)},
                                      {'s', stem},
                                      {'L', qRgb(90, 190, 60)},
                                      {'l', qRgb(50, 136, 40)},
                                  });
    // The one-pixel gaps between grapes are magenta pixels with drawn neighbours, so they fill
    // with ring colour. The gap right of the first grape touches 'v' (140, 60, 190) and 'V' (200,
    // 140, 240), with luminance about 98.7 and 169.3, so it becomes 'v' scaled to (53, 23, 72).
    addOutline(image, 0.38, {stem});
    return image;
}

// Draws a burger: a seeded top bun 'B' and 's', a lettuce row 'G' and 'g', a cheese row 'y', a
// patty 'm' and a bottom bun.
QImage burger()
{
    // The lettuce row spans columns 1 to 14, so its ring reaches columns 0 and 15 and stays inside
    // the frame on both sides.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      ".....BBBBBB.....",
                                      "...BBsBBBBsBB...",
                                      "..BBBBBBsBBBBB..",
                                      "..BBsBBBBBBBsB..",
                                      "..bbbbbbbbbbbb..",
                                      ".GGgGGgGGgGGgGG.",
                                      "..yyyyyyyyyyyy..",
                                      "..mmmymmmmmmym..",
                                      "..mmmmmmmmmmmm..",
                                      "..mmmmmmmmmmmm..",
                                      "..BBBBBBBBBBBB..",
                                      "...bbbbbbbbbb...",
                                      "................",
                                  },
                                  {
                                      {'B', qRgb(236, 168, 80)},
                                      {'b', qRgb(196, 124, 50)},
                                      {'s', qRgb(255, 246, 210)},
                                      {'G', qRgb(90, 200, 60)},
                                      {'g', qRgb(50, 150, 40)},
                                      {'y', qRgb(255, 210, 40)},
                                      {'m', qRgb(120, 64, 36)},
                                  });
    addOutline(image);
    return image;
}

// Draws an ice cream: a cherry 'r' on a pink scoop with a dripping lower edge 'd', over a cone
// checked in alternating 'C' and 'c'.
QImage iceCream()
{
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      ".......r........",
                                      "......rr........",
                                      ".....pPPpp......",
                                      "....pPPpppp.....",
                                      "...pPPppppppp...",
                                      "...pPpppppppp...",
                                      "...pppppppppd...",
                                      "...dpdppdpdpd...",
                                      "....CcCcCcCc....",
                                      "....cCcCcCcC....",
                                      ".....CcCcCc.....",
                                      ".....cCcCcC.....",
                                      "......CcCc......",
                                      ".......Cc.......",
                                      "................",
                                  },
                                  {
                                      {'p', qRgb(250, 150, 190)},
                                      {'P', qRgb(255, 210, 230)},
                                      {'d', qRgb(214, 100, 150)},
                                      {'r', qRgb(220, 20, 40)},
                                      {'C', qRgb(230, 170, 90)},
                                      {'c', qRgb(196, 130, 60)},
                                  });
    addOutline(image);
    return image;
}

// Draws a chicken leg: the meat 'm' with a highlight 'M' at the upper left, and the bone 'W' with
// its shadow 'w' at the lower right.
QImage chickenLeg()
{
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      "...mmmm.........",
                                      "..mMMmmmm.......",
                                      ".mMMmmmmmm......",
                                      ".mMmmmmmmmm.....",
                                      ".mmmmmmmmmd.....",
                                      ".mmmmmmmmdd.....",
                                      "..mmmmmmdd......",
                                      "...mmmmdd.......",
                                      "....dddWW.......",
                                      "........WW.WW...",
                                      ".........WWWWW..",
                                      "........WWWWw...",
                                      "........WWw.....",
                                      "................",
                                  },
                                  {
                                      {'m', qRgb(196, 112, 44)},
                                      {'M', qRgb(236, 170, 90)},
                                      {'d', qRgb(150, 76, 26)},
                                      {'W', qRgb(250, 246, 230)},
                                      {'w', qRgb(206, 196, 176)},
                                  });
    // The bone 'W' (250, 246, 230) is the brightest colour, so wherever a ring pixel also touches
    // meat, the meat's darker colour wins. A pixel touching only bone becomes (95, 93, 87).
    addOutline(image);
    return image;
}

// Draws the penguin facing left: the orange beak 'o' sticks out to the left, the eye 'w' and 'p'
// sit left of centre, and the feet are orange as well.
QImage penguinFacingLeft()
{
    // Fifteen rows. The pupil 'p' is pure black, which still differs from magenta in RGB, so it
    // counts as drawn; it is enclosed by body pixels, so no ring pixel takes its colour.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      "......KKKK......",
                                      ".....KKKKKK.....",
                                      "....KKwpKKKK....",
                                      "..ooKKKKKKKK....",
                                      "...oKWWWKKKKK...",
                                      "....KWWWWKKKK...",
                                      "...KKWWWWWKKKK..",
                                      "...KWWWWWWKKKK..",
                                      "...KWWWWWWKKK...",
                                      "...KWWWWWWKKK...",
                                      "....KWWWWWKK....",
                                      ".....oo..oo.....",
                                      "................",
                                  },
                                  {
                                      {'K', qRgb(34, 38, 58)},
                                      {'W', qRgb(246, 246, 250)},
                                      {'w', qRgb(255, 255, 255)},
                                      {'p', qRgb(0, 0, 0)},
                                      {'o', qRgb(255, 150, 20)},
                                  });
    addOutline(image);
    return image;
}

// Flips horizontally only, so in a 16-wide frame column x moves to 15 - x. Rows, palette and
// outline carry over unchanged.
QImage facingRight(const QImage& facingLeft)
{
    return facingLeft.mirrored(true, false);
}

}  // namespace

// Builds every frame, then copies each one into a single 16-pixel-high strip in frame order.
QImage drawSpriteStrip()
{
    // The figure and penguin are each drawn once, so their left and right frames come from the
    // same pixels.
    const QImage figure = figureFacingLeft();
    const QImage penguin = penguinFacingLeft();
    // The position in this array is the frame index: the ten foods run from apple at 3 to
    // chickenLeg at 12, and the penguin takes 13 and 14.
    const QImage frames[] = {
        drawFire(), figure, facingRight(figure), apple(), cherries(), banana(), cheese(), carrot(), pear(),
        grapes(), burger(), iceCream(), chickenLeg(), penguin, facingRight(penguin),
    };
    // Fifteen frames, 16 pixels wide each, give a 240 x 16 strip.
    QImage strip(16 * static_cast<int>(std::size(frames)), 16, QImage::Format_RGB32);
    // Filling with magenta keeps any pixel a frame does not cover as the key colour.
    strip.fill(kMagenta);
    // Frame k is copied to x = 16 k, so apple (k = 3) starts at x = 48; blit makes every copied
    // pixel opaque.
    for (std::size_t k = 0; k < std::size(frames); ++k)
        blit(strip, frames[k], 16 * static_cast<int>(k), 0);
    return strip;
}

}  // namespace assetgen
