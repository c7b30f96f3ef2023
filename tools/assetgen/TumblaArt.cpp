// Tumbla's own pieces: the present a caught square may turn into and the bag
// a flower pushed onto a present makes. 16 x 16 on magenta, like the sprites
// they stand among on the court.

#include "Assets.h"
#include "Pixels.h"

namespace assetgen {

QImage drawPresent()
{
    // A green box with a lid, tied with a red ribbon and a bow on top.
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
                                      {'L', qRgb(64, 176, 72)},
                                      {'w', qRgb(176, 236, 160)},
                                      {'l', qRgb(40, 132, 52)},
                                      {'B', qRgb(92, 196, 88)},
                                      {'b', qRgb(52, 156, 60)},
                                      {'d', qRgb(28, 100, 40)},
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
