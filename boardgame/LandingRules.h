#pragma once

// What the field a token stopped on does to the player who moved: the 200 on Go,
// the cards, the way to jail, the two taxes and the rents of countries,
// facilities and utilities. A payment the cash does not cover is never made in
// part: the whole amount becomes a debt to the bank or to the owner.

#include "BoardState.h"
#include "BoardView.h"

namespace vandrel::board {

class TurnEngine;

class LandingRules {
public:
    // The turn engine starts the moves that cards and the way to jail ask for.
    LandingRules(BoardState& state, BoardView& view, TurnEngine& turns);

    LandingRules(const LandingRules&) = delete;
    LandingRules& operator=(const LandingRules&) = delete;

    // Applies the field under the current player; run once after every completed move.
    void ApplyLanding();

    // Applies the top card of the deck to the current player and puts it at the bottom.
    void DrawCard();

    // The current player pays the owner if his cash covers it; otherwise the whole
    // amount is added to what he owes that owner, and nothing is paid.
    void PayOrOwe(Money amount, int owner);

    // What the buildings card charges player p: a hotel 100, each house 25.
    Money BuildingsCharge(int p) const;

private:
    void applyCard(int card, int field);
    // Rents for the current player on field f owned by someone else; false when the
    // field charges nothing (mortgaged, his own, unowned, or no property).
    bool chargeCountryRent(int f);
    bool chargeFacilityRent(int f);
    bool chargeUtilityRent(int f);
    bool chargesRent(int f, int owner) const;
    std::string ownerName(int owner) const;
    void say(std::string_view english, std::string_view croatian);

    BoardState& state_;
    BoardView& view_;
    TurnEngine& turns_;
};

} // namespace vandrel::board
