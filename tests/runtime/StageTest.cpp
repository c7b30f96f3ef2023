/*
 * Checks that Stage scales a child placed at a logical rectangle, and its font, by the stage's
 * scale, and that going back to 1.0 restores both exactly.
 */
#include "Stage.h"

#include <QLabel>
#include <gtest/gtest.h>

using vandrel::Stage;

TEST(Stage, ScalingReplacesChildrenAndTheirFonts)
{
    Stage stage(QSize(640, 480));
    auto* label = new QLabel(QStringLiteral("Paused"), &stage);
    QFont font = label->font();
    font.setPointSizeF(8.25);
    label->setFont(font);
    stage.place(label, QRect(488, 152, 137, 17));

    stage.setScale(2.25);
    // 640 x 480 times 2.25 is 1440 x 1080.
    EXPECT_EQ(stage.size(), QSize(1440, 1080));
    // Each edge is multiplied by 2.25: 137 becomes 308.25 and 17 becomes 38.25, which come out as
    // 308 and 38.
    EXPECT_EQ(label->geometry(), QRect(1098, 342, 308, 38));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25 * 2.25);
    EXPECT_DOUBLE_EQ(Stage::scaleOf(label), 2.25);

    stage.setScale(1.0);
    EXPECT_EQ(label->geometry(), QRect(488, 152, 137, 17));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    EXPECT_EQ(stage.logicalGeometry(label), QRect(488, 152, 137, 17));
}
