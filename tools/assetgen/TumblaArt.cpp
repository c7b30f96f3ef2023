// Tumbla's own pieces: the present a caught square may turn into and the bag
// a flower pushed onto a present makes. 16 x 16 on magenta, like the sprites
// they stand among on the court.

#include "Assets.h"
#include "Pixels.h"

namespace assetgen {

QImage drawPresent()
{
    // A blue box with a lid, tied with a red ribbon and a bow on top.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "...rr......rr...",
                                      "..rRRr....rRRr..",
                                      "..rR.Rr..rR.Rr..",
                                      "...rR.RrrR.Rr...",
                                      "....rRRkkRRr....",
                                      ".LLLLLLRRLLLLLL.",
                                      ".LwwwwwRRwwwwwL.",
                                      ".LlllllRRlllllL.",
                                      "..BbbbbRRbbbbd..",
                                      "..BbbbbRRbbbbd..",
                                      "..BbbbbRRbbbbd..",
                                      "..BbbbbRRbbbbd..",
                                      "..BbbbbRRbbbbd..",
                                      "..BddddRRddddd..",
                                      "................",
                                  },
                                  {
                                      {'r', qRgb(180, 20, 36)},
                                      {'R', qRgb(236, 44, 56)},
                                      {'k', qRgb(150, 12, 28)},
                                      {'L', qRgb(60, 120, 236)},
                                      {'w', qRgb(150, 196, 255)},
                                      {'l', qRgb(44, 96, 200)},
                                      {'B', qRgb(88, 148, 244)},
                                      {'b', qRgb(52, 108, 220)},
                                      {'d', qRgb(30, 70, 160)},
                                  });
    addOutline(image);
    return image;
}

QImage drawBag()
{
    // A tied sack of money: a gathered neck, a cord, and a round belly with a
    // dollar sign.
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "......t.tt......",
                                      ".....tTtTtt.....",
                                      "......tTtt......",
                                      ".......cc.......",
                                      "......cCCc......",
                                      ".....sSSsss.....",
                                      "....sSSsyssd....",
                                      "...sSSsyyysdd...",
                                      "..sSSssysssddd..",
                                      "..sSsssyyysddd..",
                                      "..sSsssssydddd..",
                                      "..sssssyyydddd..",
                                      "...sssssyddddd..",
                                      "....ddddddddd...",
                                      "................",
                                  },
                                  {
                                      {'t', qRgb(170, 120, 60)},
                                      {'T', qRgb(214, 168, 100)},
                                      {'c', qRgb(120, 40, 20)},
                                      {'C', qRgb(190, 70, 40)},
                                      {'S', qRgb(236, 196, 128)},
                                      {'s', qRgb(204, 150, 80)},
                                      {'d', qRgb(150, 100, 46)},
                                      {'y', qRgb(96, 58, 18)},
                                  });
    addOutline(image);
    return image;
}

}  // namespace assetgen
