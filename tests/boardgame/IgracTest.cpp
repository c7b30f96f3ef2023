/*
 * Checks the Igrac token control. It is 18 x 18 pixels, has no child widgets and has an accessible
 * name. Its picture is drawn with the magenta key colour left see-through over a white parent. It
 * is saved with WriteProperties and restored with ReadProperties, through an OrderedPropertyBag
 * that records write order and through a plain PropertyBag. The font is written only as an empty
 * value, and a font found when reading is ignored.
 */
#include "Igrac.h"
#include "TokenPicture.h"

#include <QFont>

#include <gtest/gtest.h>

namespace vandrel::board {
namespace {

using testing::TokenPicture;

TEST(IgracTest, IsAnEighteenPixelControlWithoutChildren)
{
    Igrac token;
    EXPECT_EQ(token.size(), QSize(18, 18));
    EXPECT_TRUE(token.children().isEmpty());
    EXPECT_FALSE(token.accessibleName().isEmpty());
}

TEST(IgracTest, ShowsItsPictureWithTheKeyColourSeeThrough)
{
    QWidget board;
    board.resize(40, 40);
    QPalette white = board.palette();
    white.setColor(QPalette::Window, Qt::white);
    board.setPalette(white);
    // Filling the background with the white palette makes every pixel the token leaves alone read
    // white in the grab.
    board.setAutoFillBackground(true);
    auto* token = new Igrac(&board);
    token->move(10, 10);

    const QImage before = board.grab().toImage();
    EXPECT_EQ(before.pixelColor(18, 18), QColor(Qt::white)) << "no picture, nothing drawn";

    token->setPicture(TokenPicture(QColor(255, 255, 0)));
    const QImage shot = board.grab().toImage();
    // Board pixel (18, 18) is token pixel (8, 8), inside the face of the 16 x 16 picture.
    EXPECT_EQ(shot.pixelColor(10 + 8, 10 + 8), QColor(255, 255, 0)) << "face";
    EXPECT_EQ(shot.pixelColor(10 + 0, 10 + 0), QColor(Qt::white)) << "magenta corner shows the board";
    EXPECT_EQ(shot.pixelColor(10 + 15, 10 + 1), QColor(Qt::white));
    // The control is 18 wide but the picture only 16, so token pixel (17, 17) shows the board.
    EXPECT_EQ(shot.pixelColor(10 + 17, 10 + 17), QColor(Qt::white)) << "outside the 16 x 16 picture";
}

TEST(IgracTest, NewTokenSavesOnlyAnEmptyFont)
{
    Igrac token;
    OrderedPropertyBag bag;
    token.WriteProperties(bag);
    EXPECT_EQ(bag.keysInWriteOrder(), QStringList{QStringLiteral("Font")});
    // Reading with a default returns an invalid QVariant, not the default, so the key is present
    // and holds an empty value.
    const QVariant font = bag.read(QStringLiteral("Font"), QStringLiteral("not written"));
    EXPECT_FALSE(font.isValid()) << "saved as an empty value";

    PropertyBag plain;
    token.WriteProperties(plain);
    EXPECT_EQ(plain.size(), 1u);
    EXPECT_TRUE(plain.contains(QStringLiteral("Font")));
}

TEST(IgracTest, SavedFormKeepsItsOrderAndReadsBack)
{
    Igrac token;
    const QPixmap picture = TokenPicture(QColor(0, 255, 0));
    token.setPicture(picture);
    token.setBorderStyle(1);
    token.setBackStyle(1);
    token.SetEnabled(true);
    token.setForeColor(QColor(1, 2, 3));
    token.setBackColor(QColor(4, 5, 6));

    OrderedPropertyBag bag;
    token.WriteProperties(bag);
    // The seven keys must come out in this fixed order, with Font in the middle even though it is
    // always empty.
    EXPECT_EQ(bag.keysInWriteOrder(), (QStringList{"BackColor", "ForeColor", "Enabled", "Font", "BackStyle",
                                                   "BorderStyle", "Picture"}));
    EXPECT_FALSE(bag.read(QStringLiteral("Font"), 1).isValid());

    // A font found in an older form is ignored on reading.
    bag.writeAlways(QStringLiteral("Font"), QFont(QStringLiteral("Courier")));
    Igrac loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.BackColor(), QColor(4, 5, 6));
    EXPECT_EQ(loaded.ForeColor(), QColor(1, 2, 3));
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.BackStyle(), 1);
    EXPECT_EQ(loaded.BorderStyle(), 1);
    // The pictures are compared as QImage, pixel by pixel.
    EXPECT_EQ(loaded.Picture().toImage(), picture.toImage());
    OrderedPropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_FALSE(again.read(QStringLiteral("Font"), 1).isValid());
}

} // namespace
} // namespace vandrel::board
