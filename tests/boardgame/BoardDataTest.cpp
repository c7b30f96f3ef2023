/*
 * Checks BoardData's fixed tables, both against known values and against rules that must hold
 * across the whole board: groups, field kinds, prices, house prices, rents, blocks, token spots
 * and turn axes. Table-driven cases pair field numbers with expected values, and each failure
 * message names the field, so a broken entry can be found directly. Token spots are tested by
 * fixed examples and by layout rules such as the pitch between neighbours and distinct spots for
 * each player.
 */
#include "BoardData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>

namespace vandrel::board {
namespace {

// These fields must report no group, price, rent or name; every other field must be a property.
const std::set<int> kNonProperties = {1, 3, 5, 8, 11, 18, 21, 23, 31, 34, 37, 39};

TEST(BoardDataTest, GroupIsTheBlockOfFiveNotTheNearestNeighbours)
{
    struct Case {
        int field;
        int group;
    };
    // Groups follow blocks of five fields: field 10 joins 7 and 9 in group 2, and facilities and
    // utilities have groups of their own.
    const Case cases[] = {
        {2, 1},  {4, 1},  {7, 2},  {9, 2},  {10, 2}, {12, 3}, {15, 3}, {17, 4}, {20, 4}, {22, 5},
        {25, 5}, {27, 6}, {30, 6}, {32, 7}, {35, 7}, {38, 8}, {40, 8},
        {6, kFacilityGroup}, {16, kFacilityGroup}, {26, kFacilityGroup}, {36, kFacilityGroup},
        {13, kUtilityGroup}, {29, kUtilityGroup},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Group(c.field), c.group) << "field " << c.field;
}

TEST(BoardDataTest, GroupsHoldTwoCountriesAtTheEndsAndThreeBetween)
{
    std::map<int, int> countriesPerGroup;
    for (int f = 1; f <= kFieldCount; ++f) {
        if (IsCountry(f))
            ++countriesPerGroup[Group(f)];
    }
    // Eight groups and 22 countries in all: 2 + 6 x 3 + 2.
    const std::map<int, int> expected = {{1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 2}};
    EXPECT_EQ(countriesPerGroup, expected);
}

TEST(BoardDataTest, TwelveFieldsAreNoPropertyAndCarryNoNamePriceOrRent)
{
    int properties = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        if (kNonProperties.contains(f)) {
            EXPECT_FALSE(IsProperty(f)) << "field " << f;
            EXPECT_EQ(Group(f), kNotProperty) << "field " << f;
            EXPECT_EQ(Price(f), 0) << "field " << f;
            for (int level = 0; level < kRentLevels; ++level)
                EXPECT_EQ(Rent(level, f), 0) << "field " << f << " level " << level;
            // Both languages are checked, so neither name table can give a non-property a name.
            EXPECT_TRUE(PlainFieldName(f, kEnglish).empty());
            EXPECT_TRUE(PlainFieldName(f, kCroatian).empty());
        } else {
            ++properties;
            EXPECT_TRUE(IsProperty(f)) << "field " << f;
            EXPECT_GT(Price(f), 0) << "field " << f;
            EXPECT_FALSE(PlainFieldName(f, kEnglish).empty()) << "field " << f;
            EXPECT_FALSE(PlainFieldName(f, kCroatian).empty()) << "field " << f;
        }
    }
    // 40 fields less the 12 in kNonProperties leaves 28.
    EXPECT_EQ(properties, 28);
}

TEST(BoardDataTest, SpecialFieldsHaveTheirKinds)
{
    EXPECT_EQ(Kind(kGoField), FieldKind::Go);
    EXPECT_EQ(Kind(kJailField), FieldKind::Jail);
    EXPECT_EQ(Kind(kFreeStopField), FieldKind::FreeStop);
    EXPECT_EQ(Kind(kGoToJailField), FieldKind::GoToJail);
    EXPECT_EQ(Kind(kPropertyTaxField), FieldKind::PropertyTax);
    EXPECT_EQ(Kind(kLuxuryTaxField), FieldKind::LuxuryTax);
    for (int f : kCardFields)
        EXPECT_EQ(Kind(f), FieldKind::Card) << "field " << f;
    for (int f : kFacilityFields)
        EXPECT_EQ(Kind(f), FieldKind::Facility) << "field " << f;
    for (int f : kUtilityFields)
        EXPECT_EQ(Kind(f), FieldKind::Utility) << "field " << f;
}

TEST(BoardDataTest, HousePriceStepsAtTheCornersNotAtGroupBoundaries)
{
    struct Case {
        int field;
        int housePrice;
    };
    // The corners 1, 11, 21 and 31 start each new house price, so field 10 still costs 50 and
    // field 11 already 100; facilities follow their side too, 6 at 50 and 36 at 200.
    const Case cases[] = {{1, 50},   {2, 50},   {10, 50},  {11, 100}, {12, 100}, {20, 100}, {21, 150},
                          {22, 150}, {30, 150}, {31, 200}, {32, 200}, {40, 200}, {6, 50},   {36, 200}};
    for (const Case& c : cases)
        EXPECT_EQ(HousePrice(c.field), c.housePrice) << "field " << c.field;
}

TEST(BoardDataTest, CountryRentsRiseWithEveryBuilding)
{
    for (int f = 1; f <= kFieldCount; ++f) {
        if (!IsCountry(f))
            continue;
        // Each rent level must charge strictly more than the level below it.
        for (int level = 1; level < kRentLevels; ++level)
            EXPECT_LT(Rent(level - 1, f), Rent(level, f)) << "field " << f << " level " << level;
    }
}

TEST(BoardDataTest, CountryPricesNeverFallAlongTheBoard)
{
    int previous = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        if (!IsCountry(f))
            continue;
        // Equal prices pass; only a drop from one country to the next fails.
        EXPECT_GE(Price(f), previous) << "field " << f;
        previous = Price(f);
    }
}

TEST(BoardDataTest, RentAndPriceExamples)
{
    EXPECT_EQ(Rent(0, 2), 2);
    EXPECT_EQ(Rent(5, 2), 250);
    EXPECT_EQ(Rent(0, 4), 4);
    EXPECT_EQ(Rent(2, 10), 100);
    EXPECT_EQ(Rent(4, 12), 620);
    EXPECT_EQ(Rent(3, 25), 750);
    EXPECT_EQ(Rent(5, 40), 2000);
    EXPECT_EQ(Price(40), 400);
    EXPECT_EQ(Price(38), 350);
    // Facilities and utilities charge only at level 0; their higher levels give 0.
    for (int f : kFacilityFields) {
        EXPECT_EQ(Price(f), 200);
        EXPECT_EQ(Rent(0, f), 25);
        EXPECT_EQ(Rent(1, f), 0);
    }
    for (int f : kUtilityFields) {
        EXPECT_EQ(Price(f), 150);
        EXPECT_EQ(Rent(0, f), 20);
        EXPECT_EQ(Rent(5, f), 0);
    }
}

TEST(BoardDataTest, NumbersOutsideTheTablesAreRefused)
{
    // Field 0, field 41, levels 6 and -1, players 0 and 5 and axis row 3 lie outside the tables
    // and must throw.
    EXPECT_THROW(Group(0), std::out_of_range);
    EXPECT_THROW(Price(41), std::out_of_range);
    EXPECT_THROW(Rent(6, 2), std::out_of_range);
    EXPECT_THROW(Rent(-1, 2), std::out_of_range);
    EXPECT_THROW(TokenSpot(0, 2), std::out_of_range);
    EXPECT_THROW(TokenSpot(5, 2), std::out_of_range);
    EXPECT_THROW(TurnAxis(3, 2), std::out_of_range);
}

TEST(BoardDataTest, BlockArithmetic)
{
    struct Case {
        int field;
        int start;
        int number;
    };
    // BlockStart is the first field of a field's run of five and BlockNumber counts the runs from
    // 1: field 23 lies in 21..25, the fifth block.
    const Case cases[] = {{1, 1, 1}, {5, 1, 1}, {6, 6, 2}, {10, 6, 2}, {11, 11, 3}, {23, 21, 5}, {36, 36, 8}, {40, 36, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(BlockStart(c.field), c.start) << "field " << c.field;
        EXPECT_EQ(BlockNumber(c.field), c.number) << "field " << c.field;
    }
}

struct SpotCase {
    int player;
    int field;
    Spot spot;
};

// Lets gtest print a failing case as readable text instead of raw bytes.
void PrintTo(const SpotCase& c, std::ostream* os)
{
    *os << "player " << c.player << " field " << c.field << " at (" << c.spot.x << ", " << c.spot.y << ")";
}

class TokenSpotTest : public ::testing::TestWithParam<SpotCase> {};

TEST_P(TokenSpotTest, StandsWhereTheBoardPutsIt)
{
    const SpotCase& c = GetParam();
    EXPECT_EQ(SpotX(c.player, c.field), c.spot.x);
    EXPECT_EQ(SpotY(c.player, c.field), c.spot.y);
}

// Players on one field stand apart: on field 2, player 1 is at (1784, 288) and player 4 at (1720,
// 224).
INSTANTIATE_TEST_SUITE_P(Examples, TokenSpotTest,
    ::testing::Values(
        // Side fields.
        SpotCase{1, 2, {1784, 288}}, SpotCase{1, 12, {9986, 1784}}, SpotCase{1, 22, {8526, 9986}},
        SpotCase{4, 40, {256, 1262}}, SpotCase{4, 2, {1720, 224}}, SpotCase{2, 22, {8782, 9986}},
        SpotCase{3, 35, {320, 6290}}, SpotCase{1, 10, {9112, 288}}, SpotCase{1, 20, {9986, 9112}},
        SpotCase{1, 30, {1198, 9986}}, SpotCase{4, 12, {10050, 1720}},
        // Corners have offsets of their own.
        SpotCase{1, 1, {698, 570}}, SpotCase{2, 1, {442, 570}}, SpotCase{3, 1, {186, 570}},
        SpotCase{4, 1, {698, 314}}, SpotCase{4, 11, {9954, 698}}, SpotCase{3, 21, {10090, 9698}},
        SpotCase{2, 31, {570, 9834}}, SpotCase{4, 31, {314, 9578}}));

TEST(TokenSpotLayoutTest, NeighboursAlongASideAreOnePitchApart)
{
    for (int side = 0; side < 4; ++side) {
        // Starting at the third field of each side keeps the pair compared off the corner, whose
        // spot has its own offset; the distance is the sum of both axes, so only one coordinate
        // may move.
        for (int i = 3; i <= kFieldsPerSide; ++i) {
            const int f = side * kFieldsPerSide + i;
            const Spot here = TokenSpot(1, f);
            const Spot before = TokenSpot(1, f - 1);
            EXPECT_EQ(std::abs(here.x - before.x) + std::abs(here.y - before.y), kFieldPitch) << "field " << f;
        }
    }
}

TEST(TokenSpotLayoutTest, PlayersOnOneFieldNeverShareASpot)
{
    for (int f = 1; f <= kFieldCount; ++f) {
        std::set<std::pair<int, int>> spots;
        for (int p = 1; p <= kMaxPlayers; ++p)
            spots.insert({SpotX(p, f), SpotY(p, f)});
        // Each player on a field needs a spot of their own; a shared spot would hide one token
        // under another.
        EXPECT_EQ(spots.size(), 4u) << "field " << f;
    }
}

TEST(TurnAxisTest, ForwardAndBackwardRows)
{
    struct Case {
        int field;
        int forward;
        int backward;
    };
    // Values alternate by side, 1 on the sides starting at fields 1 and 21 and 0 on the others; at
    // a corner the forward row already has the next side's value, while the backward row keeps the
    // value of the side behind.
    const Case cases[] = {
        {1, 1, 0},  {2, 1, 1},  {10, 1, 1}, {11, 0, 1}, {12, 0, 0}, {20, 0, 0}, {21, 1, 0},
        {22, 1, 1}, {30, 1, 1}, {31, 0, 1}, {32, 0, 0}, {40, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TurnAxis(0, c.field), c.forward) << "field " << c.field;
        EXPECT_EQ(TurnAxis(2, c.field), c.backward) << "field " << c.field;
        EXPECT_EQ(TurnAxis(1, c.field), 0) << "field " << c.field;
    }
}

} // namespace
} // namespace vandrel::board
