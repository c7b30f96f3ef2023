#pragma once

// The player's business menu: every deal that is not an automatic consequence of
// a move. A player still in the game opens his menu from his panel, picks a
// property by its flag, chooses one of six businesses and confirms with OK:
// buying a property (from the bank while it is on offer, or from another player
// at the amount he types), lifting a mortgage, buying and selling buildings,
// mortgaging, leaving jail and declaring bankruptcy. Which fields may be picked
// and which businesses are offered depend on the rule set, which is read from
// the screen (BoardView::classicRules) at every decision.
//
// Every business keeps the capital identity: a player's Capital is his cash plus
// half the price of each unmortgaged property and half the house price of each
// building he owns.

#include "BoardState.h"
#include "BoardView.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel::board {

class FieldInfo;
class TurnEngine;

// The number of each business is the index of its option in the menu.
enum Business : int {
    NoBusiness = 0,
    BuyProperty = 1, // or lift the mortgage of one's own field
    BuyBuilding = 2,
    SellBuilding = 3,
    MortgageField = 4,
    GoBankrupt = 5,
    ExitJail = 6,
};
inline constexpr int kBusinessCount = 6;

class BusinessMenu {
public:
    static constexpr Money kJailExitFee = 50;

    BusinessMenu(BoardState& state, BoardView& view, TurnEngine& turns, FieldInfo& info);

    BusinessMenu(const BusinessMenu&) = delete;
    BusinessMenu& operator=(const BusinessMenu&) = delete;

    // Opens, or refreshes, player p's menu: fresh figures, no field picked, no
    // business chosen. Refused while a token moves.
    void OpenBusinessMenu(int p);

    // A click on the flag of property f: shows its information card and, when the
    // open menu lets f be picked, picks it. Anything else beeps.
    void FlagClick(int f);

    // Business n was chosen: the amount box shows what business 1 would pay.
    void OptionClick(int n);

    // OK: carries out the chosen business (NoBusiness when none is chosen; OK then
    // closes the menu) with the amount box's text, then settles the player's debts
    // and refreshes the marks and the menu.
    void Ok(int business, std::string_view amountText);

    // The picked field, 0 when none.
    int selectedField() const { return selected_; }
    // Whether business n (1..6) is enabled in the open menu.
    bool offered(int n) const;

    // The answers the menu gives, for a player who looks before he clicks: whether
    // player p's menu would let field f be picked, and which businesses (index 1..6)
    // it would offer with field k picked (0: none) under the rule set.
    static bool FieldSelectable(const BoardState& state, int p, int f, bool classic);
    static std::array<bool, kBusinessCount + 1> BusinessesOffered(const BoardState& state, int p, int k, bool classic);

    // True once a single player is left with capital (or in the game at all).
    bool gameOver() const;

    // Asked before a purchase goes through, with the buyer, the field and the
    // amount: empty lets it, a text refuses it and is what the message line says.
    // Without one every purchase the rules allow goes through.
    using Consent = std::function<std::optional<std::string>(int buyer, int field, Money amount)>;
    void setConsent(Consent consent) { consent_ = std::move(consent); }

    // Derived amounts (prices are even, so halves are exact).
    static Money MortgageValue(int f) { return Price(f) / 2; }
    static Money UnmortgageCost(int f) { return Price(f) * 55 / 100; }     // the mortgage value plus 10 %
    static Money SuggestedMortgagedPrice(int f) { return Price(f) * 5 / 100; } // another player's mortgaged field
    static Money BuildingSaleValue(int f) { return HousePrice(f) / 2; }

    // The amount typed in the box: leading blanks skipped, digits up to the first
    // other character; an empty box is 0.
    static Money AmountValue(std::string_view text);
    // The amount box takes digits and backspace; every other typed character is dropped.
    static bool AmountCharacterAccepted(char32_t character);
    static constexpr int kAmountMaxLength = 5;

private:
    void OfferBusinesses();
    static bool isSibling(int f, int g) { return BlockStart(g) == BlockStart(f) && Group(g) == Group(f); }
    void showMenu();
    void announceWinner();

    void buyProperty(int p, int k, std::string_view amountText);
    void buyBuilding(int p, int k);
    void sellBuilding(int p, int k);
    void mortgage(int p, int k);
    void exitJail(int p);
    void goBankrupt(int p);

    BoardState& state_;
    BoardView& view_;
    TurnEngine& turns_;
    FieldInfo& info_;

    Consent consent_;
    int selected_ = 0;
    std::array<bool, kBusinessCount + 1> offered_{};
    BusinessMenuContent content_;
};

} // namespace vandrel::board
