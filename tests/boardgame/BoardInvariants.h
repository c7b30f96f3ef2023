#pragma once

// What must hold of the board after any action, whoever drives it: the rules'
// random play and the window's soak both check it.

#include "BoardData.h"
#include "BoardState.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

namespace vandrel::board::testing {

// Cash, half of each unmortgaged property and half the house price of each building.
inline Money capitalByAssets(const BoardState& state, int p)
{
    Money total = state.Cash(p);
    for (int f = 1; f <= kFieldCount; ++f) {
        if (state.Owner(f) == p)
            total += (state.Mortgaged(f) == 1 ? 0 : Price(f) / 2) + state.Buildings(f) * HousePrice(f) / 2;
    }
    return total;
}

// Empty while the books add up, the deck holds the 28 cards, buildings stand only
// where they may and the turn sits with a player; else what broke.
inline std::string brokenBoardInvariant(const BoardState& state)
{
    std::ostringstream broken;
    for (int p = 1; p <= state.PlayerCount; ++p) {
        if (state.Cash(p) < 0)
            broken << "player " << p << " has cash " << state.Cash(p) << "; ";
        if (state.Capital(p) != capitalByAssets(state, p))
            broken << "player " << p << " shows capital " << state.Capital(p) << " for assets of "
                   << capitalByAssets(state, p) << "; ";
        for (int creditor = kBank; creditor <= state.PlayerCount; ++creditor) {
            if (state.Debt(creditor, p) < 0)
                broken << "player " << p << " owes " << creditor << " " << state.Debt(creditor, p) << "; ";
        }
        if (state.Bankrupt(p) != 0 && state.Capital(p) != 0)
            broken << "bankrupt player " << p << " keeps capital " << state.Capital(p) << "; ";
    }
    std::array<int, kCardCount> deck{};
    for (int i = 1; i <= kCardCount; ++i)
        deck[std::size_t(i - 1)] = state.Deck(i);
    std::sort(deck.begin(), deck.end());
    for (int i = 1; i <= kCardCount; ++i) {
        if (deck[std::size_t(i - 1)] != i) {
            broken << "the deck lost or doubled a card; ";
            break;
        }
    }
    int offers = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        const int owner = state.Owner(f);
        const int buildings = state.Buildings(f);
        if (!IsProperty(f)) {
            if (owner != kNotProperty || state.Mortgaged(f) != kNotProperty || buildings != 0)
                broken << "field " << f << " is no property but owned, mortgaged or built on; ";
            continue;
        }
        const bool held = owner >= 1 && owner <= state.PlayerCount && state.Bankrupt(owner) == 0;
        if (!held && owner != kBank && owner != kOffered)
            broken << "field " << f << " owned by " << owner << "; ";
        if (!(state.Mortgaged(f) == 0 || (state.Mortgaged(f) == 1 && held)))
            broken << "field " << f << " mortgaged " << state.Mortgaged(f) << "; ";
        if (buildings < 0 || buildings > kMaxBuildings
            || (buildings != 0 && !(IsCountry(f) && held && state.Mortgaged(f) == 0)))
            broken << buildings << " buildings on field " << f << "; ";
        offers += owner == kOffered ? 1 : 0;
    }
    if (offers > 1)
        broken << offers << " fields offered at once; ";
    if (state.CurrentPlayer < 1 || state.CurrentPlayer > state.PlayerCount)
        broken << "the turn is with player " << state.CurrentPlayer << " of " << state.PlayerCount << "; ";
    return broken.str();
}

} // namespace vandrel::board::testing
