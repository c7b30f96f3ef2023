#pragma once

// A computer player's judgement: what a field is worth to it, how much cash it
// keeps back, whether it agrees to a deal that touches it, and the one thing it
// does next on its turn. It only reads the board; ComputerTurns carries its
// choices out through the operations a person's controls run, so every rule
// holds for it as for anybody. It asks the business menu's own answers
// (BusinessMenu::FieldSelectable, BusinessesOffered) what is allowed, and chance
// only breaks ties between equally good choices, so a game replays exactly from
// the same random source.

#include "BoardState.h"
#include "BoardView.h"
#include "BusinessMenu.h"

#include "Random.h"

#include <vector>

namespace vandrel::board {

struct ComputerAction {
    enum class Kind { Wait, Roll, Next, Deal };
    Kind kind = Kind::Wait;
    int business = NoBusiness; // a Deal's business; NoBusiness: OK alone, which settles the debts cash covers
    int field = 0;             // the field picked first; 0 for leaving jail, bankruptcy and settling
    Money amount = 0;          // what business 1 pays

    friend bool operator==(const ComputerAction&, const ComputerAction&) = default;
};

class ComputerPlayer {
public:
    explicit ComputerPlayer(Random& random) : random_(random) {}

    // What player p does next on his own turn, the turn area showing `button`.
    // Wait while a token moves or the game is over.
    ComputerAction decide(const BoardState& state, int p, TurnButton button, bool classic);

    // Cash kept back for what landing on the others' fields may cost: it grows
    // with the rents standing on the board.
    static Money reserve(const BoardState& state, int p);
    // What field f is worth to its owner: its price (less what lifting a mortgage
    // costs), its buildings, doubled when he holds its whole group.
    static Money worth(const BoardState& state, int owner, int f);
    // What seller asks of buyer for f: a fifth above what f is worth to him, and
    // far more when it would complete the buyer's group.
    static Money askingPrice(const BoardState& state, int seller, int buyer, int f);
    // Whether seller lets buyer have f for amount: from the asking price up.
    static bool agreesToSell(const BoardState& state, int seller, int buyer, int f, Money amount)
    {
        return amount >= askingPrice(state, seller, buyer, f);
    }
    // Whether a rival lets buyer take field f from the bank for amount: at the
    // price always, a little below only when it completes nothing for the buyer.
    static bool agreesToBankSale(const BoardState& state, int buyer, int f, Money amount);
    // Many fields still with the bank: jail costs turns that would buy them.
    static bool earlyGame(const BoardState& state);

    // What p owes creditors still in the game.
    static Money debtsOf(const BoardState& state, int p);
    // The cash p could raise by selling every building and mortgaging every field.
    static Money liquidationValue(const BoardState& state, int p);
    // The fields of f's group: a country's block siblings, the four facilities, the two utilities.
    static std::vector<int> groupOf(int f);
    // True when p would hold all of f's group with f.
    static bool completesGroup(const BoardState& state, int p, int f);

private:
    ComputerAction raiseCash(const BoardState& state, int p, bool classic, Money needed);
    ComputerAction improve(const BoardState& state, int p, bool classic);
    bool wantsOffer(const BoardState& state, int p, int f) const;
    // Of the candidates (field, score), the one with the highest score; chance splits ties.
    int best(const std::vector<std::pair<int, long>>& candidates);

    Random& random_;
};

} // namespace vandrel::board
