/*
 * Checks the property card shown when a field is picked. For each kind of property, the recording
 * view must receive the card kind, the padded name, the owner mark and the mortgage mark, plus ten
 * figure strings for countries only. Before a game has started, a pick is refused with a beep.
 * Picking a different field hides the cards before drawing, but re-showing the same field does
 * not. A mortgage or a purchase made through the business menu updates the open card straight
 * away.
 */
#include "BusinessFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace vandrel::board {
namespace {

using testing::BusinessTest;

class FieldInfoTest : public BusinessTest {};

TEST_F(FieldInfoTest, EachKindOfPropertyFillsItsOwnCard)
{
    using Figures = std::array<std::string, 10>;
    // ownerMark is 0 when the owner is kOffered or kBank, so only a player owner puts a mark on
    // the card; figures stays empty for facilities and utilities.
    struct Case {
        const char* what;
        int field;
        int owner;
        bool mortgaged;
        FieldCardKind kind;
        const char* name;
        int ownerMark;
        Figures figures; // countries only
    };
    const Case cases[] = {
        {"Croatia", 40, 2, false, FieldCardKind::Country, " Croatia     ", 2,
         {"  400", "  200", "  1000", "  50", "  100", "  200", "  600", "  1400", "  1700", "  2000"}},
        {"Haiti, mortgaged", 2, 1, true, FieldCardKind::Country, " Haiti       ", 1,
         {"  60", "  50", "  250", "  2", "  4", "  10", "  30", "  90", "  160", "  250"}},
        {"USA on offer has no owner", 38, kOffered, false, FieldCardKind::Country, " USA         ", 0,
         {"  350", "  200", "  1000", "  35", "  70", "  200", "  500", "  1100", "  1300", "  1500"}},
        {"Highway", 6, 3, false, FieldCardKind::Facility, " Highway     ", 3, {}},
        {"Airport with the bank", 36, kBank, false, FieldCardKind::Facility, " Airport     ", 0, {}},
        {"Water, mortgaged", 29, 1, true, FieldCardKind::Utility, " Water       ", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Owner and mortgage flag are written straight into the state, so no deal or payment runs
        // before the card is drawn.
        state.Owner(c.field) = c.owner;
        state.Mortgaged(c.field) = c.mortgaged ? 1 : 0;
        info.ShowFieldInfo(c.field);
        EXPECT_EQ(state.InfoField, c.field);
        ASSERT_TRUE(view.cardShown);
        EXPECT_EQ(view.card.kind, c.kind);
        EXPECT_EQ(view.card.name, c.name);
        EXPECT_EQ(view.card.ownerMark, c.ownerMark);
        EXPECT_EQ(view.card.mortgageMark, c.mortgaged ? 1 : 0);
        EXPECT_EQ(view.card.figures, c.figures);
    }
}

TEST_F(FieldInfoTest, NothingShowsBeforeTheFirstGameStarts)
{
    state.GameStarted = 0;
    menu.FlagClick(40);
    EXPECT_EQ(state.InfoField, 0);
    EXPECT_FALSE(view.cardShown);
    EXPECT_EQ(view.events, std::vector<std::string>{"beep"});
}

TEST_F(FieldInfoTest, AnotherPropertyHidesTheCardsFirstTheSameOneRefreshesInPlace)
{
    info.ShowFieldInfo(6);
    view.events.clear();
    info.ShowFieldInfo(40);
    // Going from field 6 to field 40 records exactly two events with the hide first; the second
    // event is not checked here.
    ASSERT_EQ(view.events.size(), 2u);
    EXPECT_EQ(view.events[0], "cards:hide");
    view.events.clear();
    info.ShowFieldInfo(40);
    EXPECT_FALSE(view.saw("cards:hide")) << "refreshing the shown card must not flicker";
    EXPECT_TRUE(view.cardShown);
}

TEST_F(FieldInfoTest, TheOpenCardFollowsEveryDealAtOnce)
{
    give({{2, 1}, {4, kOffered}});
    menu.OpenBusinessMenu(1);
    menu.FlagClick(2);
    EXPECT_EQ(view.card.mortgageMark, 0);
    menu.OptionClick(MortgageField);
    menu.Ok(MortgageField, "");
    EXPECT_EQ(view.card.mortgageMark, 1);

    menu.OpenBusinessMenu(2);
    menu.FlagClick(4);
    EXPECT_EQ(view.card.ownerMark, 0) << "on offer: no owner yet";
    menu.OptionClick(BuyProperty);
    menu.Ok(BuyProperty, view.amount.text);
    EXPECT_EQ(state.Owner(4), 2);
    EXPECT_EQ(view.card.ownerMark, 2);
    // The count runs over every event since the test began: the picks of field 2 and field 4 each
    // hid the cards, while both deals refreshed the card in place.
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "cards:hide"), 2)
        << "only the two picks of a new field hid the cards";
}

} // namespace
} // namespace vandrel::board
