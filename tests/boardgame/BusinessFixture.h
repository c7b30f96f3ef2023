#pragma once

// The board in play of BoardRulesTest with the business menu and the information
// cards wired as the window wires them: a menu the rules open (after a debt is
// settled) really opens.

#include "BoardInvariants.h"
#include "BoardRulesFixture.h"
#include "BusinessMenu.h"
#include "FieldInfo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vandrel::board::testing {

class BusinessTest : public BoardRulesTest {
protected:
    BusinessTest()
    {
        view.onOpenBusinessMenu = [this](int p) { menu.OpenBusinessMenu(p); };
    }

    struct Holding {
        int field;
        int owner; // a player, or kOffered
        int buildings = 0;
        bool mortgaged = false;
    };

    // Puts the holdings on the board; players' capital grows by what they now own,
    // so the capital identity holds as in play.
    void give(std::initializer_list<Holding> holdings)
    {
        for (const Holding& h : holdings) {
            state.Owner(h.field) = h.owner;
            state.Buildings(h.field) = h.buildings;
            state.Mortgaged(h.field) = h.mortgaged ? 1 : 0;
            if (IsPlayer(h.owner))
                state.Capital(h.owner) += (h.mortgaged ? 0 : Price(h.field) / 2) + h.buildings * HousePrice(h.field) / 2;
        }
    }

    // Sets a player's cash, keeping his capital true.
    void setCash(int p, Money cash)
    {
        state.Capital(p) += cash - state.Cash(p);
        state.Cash(p) = cash;
    }

    Money capitalByAssets(int p) const { return testing::capitalByAssets(state, p); }

    // As a player does it: open the menu, click the flag (none for field 0), choose
    // the option and press OK. amount: what is typed into the box; nullptr keeps
    // what it shows.
    void deal(int p, int field, int business, const char* amount = nullptr)
    {
        menu.OpenBusinessMenu(p);
        if (field != 0)
            menu.FlagClick(field);
        menu.OptionClick(business);
        menu.Ok(business, amount ? std::string(amount) : view.amount.text);
    }

    // The offered options of the shown menu as "123456" with '.' for those not offered.
    std::string offeredOptions() const
    {
        std::string shown;
        for (int n = 1; n <= kBusinessCount; ++n)
            shown += view.menu.offered[static_cast<std::size_t>(n)] ? char('0' + n) : '.';
        return shown;
    }

    FieldInfo info{state, view};
    BusinessMenu menu{state, view, turns, info};
};

} // namespace vandrel::board::testing
