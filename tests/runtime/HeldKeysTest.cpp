/*
 * Checks HeldKeys, which records the movement keys pressed at a position within 0..kLastX and
 * 0..kLastY and turns them into a step of -1, 0 or 1 on each axis. Each case builds a fresh
 * HeldKeys with the same bounds, presses keys at a position, may release some, and then reads the
 * horizontal() and vertical() bits, any(), or stepX and stepY at a position. The cases show three
 * rules. A press at the edge its key points toward holds nothing. Opposite keys on one axis
 * cancel. Repeated presses of a key are not counted.
 */
#include "HeldKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel {
namespace {

// The highest x and y a position may take; a key pointing toward one of these edges, pressed right
// on it, is not held.
constexpr int kLastX = 304;
constexpr int kLastY = 320;

struct Step {
    int x;
    int y;
    friend bool operator==(const Step&, const Step&) = default;
};

// Bundles both axes so one EXPECT_EQ compares the whole step; e.g. with K and W held, stepAt(keys,
// 4, 4) gives {-1, -1}.
Step stepAt(const HeldKeys& keys, int x, int y) { return {keys.stepX(x), keys.stepY(y)}; }

TEST(HeldKeys, AKeyIsHeldOnlyAwayFromItsEdge)
{
    struct Case {
        int key;
        int x;
        int y;
        int horizontal;
        int vertical;
    };
    // Each key is tried on its edge and 4 pixels in from it; only the press 4 pixels in is held,
    // on that key's axis alone.
    const std::vector<Case> cases = {
        {kKeyK, 0, 100, 0, 0},
        {kKeyK, 4, 100, kKeyLessBit, 0},
        {kKeyL, kLastX, 100, 0, 0},
        {kKeyL, kLastX - 4, 100, kKeyMoreBit, 0},
        {kKeyW, 100, 0, 0, 0},
        {kKeyW, 100, 4, 0, kKeyLessBit},
        {kKeyS, 100, kLastY, 0, 0},
        {kKeyS, 100, kLastY - 4, 0, kKeyMoreBit},
        // The other axis' edge does not matter.
        {kKeyL, 0, kLastY, kKeyMoreBit, 0},
        {kKeyW, kLastX, kLastY, 0, kKeyLessBit},
        // Esc and other keys hold nothing.
        {kKeyEsc, 100, 100, 0, 0},
        {65, 100, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << " at " << c.x << "," << c.y);
        // A fresh set for every case, so no press from an earlier case is still held.
        HeldKeys keys(kLastX, kLastY);
        keys.press(c.key, c.x, c.y);
        EXPECT_EQ(keys.horizontal(), c.horizontal);
        EXPECT_EQ(keys.vertical(), c.vertical);
        EXPECT_EQ(keys.any(), c.horizontal != 0 || c.vertical != 0);
    }
}

TEST(HeldKeys, TheHeldKeysGiveTheStepOnEachAxis)
{
    struct Case {
        std::string name;
        std::vector<int> pressed;
        std::vector<int> released;
        Step step; // at (100, 100)
    };
    // Every case presses at (100, 100), away from all edges, so only the keys decide the step.
    const std::vector<Case> cases = {
        {"nothing held", {}, {}, {0, 0}},
        {"K steps left", {kKeyK}, {}, {-1, 0}},
        {"L steps right", {kKeyL}, {}, {1, 0}},
        {"W steps up", {kKeyW}, {}, {0, -1}},
        {"S steps down", {kKeyS}, {}, {0, 1}},
        {"both keys of an axis: no step", {kKeyK, kKeyL}, {}, {0, 0}},
        {"both of one axis leave the other free", {kKeyW, kKeyS, kKeyL}, {}, {1, 0}},
        {"releasing one of both keys steps by the other", {kKeyK, kKeyL}, {kKeyK}, {1, 0}},
        {"a release leaves the other axis", {kKeyK, kKeyS}, {kKeyS}, {-1, 0}},
        {"releasing a key not held changes nothing", {kKeyW}, {kKeyS, kKeyEsc}, {0, -1}},
        {"a key pressed twice is let go by one release", {kKeyL, kKeyL}, {kKeyL}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldKeys keys(kLastX, kLastY);
        for (int key : c.pressed)
            keys.press(key, 100, 100);
        for (int key : c.released)
            keys.release(key);
        EXPECT_EQ(stepAt(keys, 100, 100), c.step);
    }
}

TEST(HeldKeys, AHeldKeyNeverStepsOverItsEdge)
{
    HeldKeys keys(kLastX, kLastY);
    for (int key : {kKeyK, kKeyW})
        keys.press(key, 100, 100);
    // At (0, 0) both held keys point over the edge, so the step is zero; 4 pixels in, each axis
    // steps by -1.
    EXPECT_EQ(stepAt(keys, 0, 0), (Step{0, 0}));
    EXPECT_EQ(stepAt(keys, 4, 4), (Step{-1, -1}));

    HeldKeys more(kLastX, kLastY);
    for (int key : {kKeyL, kKeyS})
        more.press(key, 100, 100);
    EXPECT_EQ(stepAt(more, kLastX, kLastY), (Step{0, 0}));
    EXPECT_EQ(stepAt(more, kLastX - 4, kLastY - 4), (Step{1, 1}));
    // Still held at the edge: the figure steps again once it is moved away.
    EXPECT_TRUE(more.any());
}

TEST(HeldKeys, ReleaseAllLetsGoOfEveryKey)
{
    HeldKeys keys(kLastX, kLastY);
    for (int key : {kKeyK, kKeyL, kKeyW, kKeyS})
        keys.press(key, 100, 100);
    ASSERT_TRUE(keys.any());
    keys.releaseAll();
    EXPECT_FALSE(keys.any());
    // Compares with a fresh HeldKeys through its operator==: after releaseAll nothing of the four
    // presses remains.
    EXPECT_EQ(keys, HeldKeys(kLastX, kLastY));
    // Each key on its own as well, so every direction is shown to leave no step after releaseAll.
    for (int key : {kKeyK, kKeyL, kKeyW, kKeyS}) {
        HeldKeys one(kLastX, kLastY);
        one.press(key, 100, 100);
        one.releaseAll();
        EXPECT_EQ(stepAt(one, 100, 100), (Step{0, 0})) << "key " << key;
    }
}

} // namespace
} // namespace vandrel
