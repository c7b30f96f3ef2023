#pragma once

// Everything the board game remembers during play: who owns and has built what,
// each player's money, debts, place and jail state, the card deck and the turn's
// scalars, together with the money operations every rule pays through.
//
// Tables are read and written through accessors named as the game's rules name
// them (Owner(f), Cash(p), Debt(creditor, debtor), ...). They take field numbers
// 1..40 and player numbers 1..4 and throw std::out_of_range for anything else.

#include "BoardData.h"
#include "BoardView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vandrel::board {

using Money = std::int32_t;

// Who plays a seat: a person at the table or the computer.
enum class SeatKind { Human, Computer };

namespace detail {

template <typename Table>
auto& fieldEntry(Table& table, int f)
{
    RequireField(f);
    return table[static_cast<std::size_t>(f - 1)];
}

template <typename Table>
auto& playerEntry(Table& table, int p)
{
    if (!IsPlayer(p))
        throw std::out_of_range("player number outside 1..4");
    return table[static_cast<std::size_t>(p - 1)];
}

inline std::size_t creditorIndex(int creditor)
{
    if (creditor < kBank || creditor > kMaxPlayers)
        throw std::out_of_range("creditor outside 0..4");
    return static_cast<std::size_t>(creditor);
}

} // namespace detail

class BoardState {
public:
    explicit BoardState(BoardView& view);

    BoardState(const BoardState&) = delete;
    BoardState& operator=(const BoardState&) = delete;

    // ---- Per field ----
    // 0 bank, 1..4 a player, kOffered (7) offered until the next roll, kNotProperty (127).
    int& Owner(int f) { return detail::fieldEntry(owner_, f); }
    int Owner(int f) const { return detail::fieldEntry(owner_, f); }
    // 1 mortgaged, 0 not, kNotProperty (127) for non-properties.
    int& Mortgaged(int f) { return detail::fieldEntry(mortgaged_, f); }
    int Mortgaged(int f) const { return detail::fieldEntry(mortgaged_, f); }
    // 0..5; 5 is the hotel. Only countries carry buildings.
    int& Buildings(int f) { return detail::fieldEntry(buildings_, f); }
    int Buildings(int f) const { return detail::fieldEntry(buildings_, f); }
    // 1 when f may be picked in the open business menu.
    int& Selectable(int f) { return detail::fieldEntry(selectable_, f); }
    int Selectable(int f) const { return detail::fieldEntry(selectable_, f); }
    // Twelve characters, blank padded, in the current Language.
    std::string FieldName(int f) const;

    // ---- Per player ----
    int& Position(int p) { return detail::playerEntry(position_, p); }
    int Position(int p) const { return detail::playerEntry(position_, p); }
    Money& Cash(int p) { return detail::playerEntry(cash_, p); }
    Money Cash(int p) const { return detail::playerEntry(cash_, p); }
    // Cash plus half the value of the unmortgaged properties and buildings owned.
    Money& Capital(int p) { return detail::playerEntry(capital_, p); }
    Money Capital(int p) const { return detail::playerEntry(capital_, p); }
    // What debtor 1..4 owes creditor 0..4; creditor 0 is the bank.
    Money& Debt(int creditor, int debtor) { return detail::playerEntry(debt_[detail::creditorIndex(creditor)], debtor); }
    Money Debt(int creditor, int debtor) const { return detail::playerEntry(debt_[detail::creditorIndex(creditor)], debtor); }
    // 0 free, 4 on entering jail, down to 1 with the rolls made there.
    int& JailCounter(int p) { return detail::playerEntry(jailCounter_, p); }
    int JailCounter(int p) const { return detail::playerEntry(jailCounter_, p); }
    int& JailLicence(int p) { return detail::playerEntry(jailLicence_, p); }
    int JailLicence(int p) const { return detail::playerEntry(jailLicence_, p); }
    int& Bankrupt(int p) { return detail::playerEntry(bankrupt_, p); }
    int Bankrupt(int p) const { return detail::playerEntry(bankrupt_, p); }
    int& TokenX(int p) { return detail::playerEntry(tokenX_, p); }
    int TokenX(int p) const { return detail::playerEntry(tokenX_, p); }
    int& TokenY(int p) { return detail::playerEntry(tokenY_, p); }
    int TokenY(int p) const { return detail::playerEntry(tokenY_, p); }
    int& NextField(int p) { return detail::playerEntry(nextField_, p); }
    int NextField(int p) const { return detail::playerEntry(nextField_, p); }

    // Creditors run 0..4 and the bank (0) never goes bankrupt, so its claims always count.
    bool isBankrupt(int creditorOrPlayer) const;

    // The name shown on the player's panel: trimmed, followed by one blank.
    const std::string& playerName(int p) const { return detail::playerEntry(names_, p); }
    void setPlayerName(int p, std::string name);
    // Every seat is a person's unless the set-up dialog gave it to the computer.
    SeatKind& Seat(int p) { return detail::playerEntry(seat_, p); }
    SeatKind Seat(int p) const { return detail::playerEntry(seat_, p); }

    // ---- Card deck: entry 1 is the top card ----
    int& Deck(int i);
    int Deck(int i) const;
    // A used card goes under the deck: entries 2..28 move up and the old top becomes entry 28.
    void putTopCardAtBottom();

    // ---- Game scalars ----
    int PlayerCount = kMinPlayers;
    int CurrentPlayer = 1;
    int RollCount = 0;
    int DiceSum = 0;  // also the pass-Go marker: 0 bonus still due, -1 paid in this move
    int MoveDir = 0;  // -1, 0, +1
    int AxisFlag = 0; // 0 horizontal, 1 vertical
    int GameStarted = 0;
    int InfoField = 0;
    int MenuPlayer = 1;
    int Language = kEnglish;
    int NameEditState = 0;
    // True while the move timer is armed or running its move; menus are not reopened then.
    bool moveTimerArmed = false;
    // True while the business menu is shown.
    bool menuOpen = false;

    // ---- Money operations ----
    // Cash and capital of p both change by amount; p's panel shows the new capital.
    void AddMoney(long long amount, int p);
    void AddMoneyCurrent(long long amount);
    // The current player pays the bank if his cash covers it; otherwise the whole
    // amount is added to his debt to the bank and nothing is paid.
    void ChargeCurrent(long long amount);
    // Pays, creditor by creditor (bank first), each debt of p that his cash covers in full.
    void SettleDebts(int p);
    // True, with a message and a beep, while any player still in the game owes anything
    // to the bank or to another player still in the game.
    bool DebtsOutstanding();

    // p's panel shows Capital(p) as number text.
    void showCapital(int p);

    // Hides the business menu.
    void CloseBusinessMenu();

private:
    static std::size_t deckIndex(int i);
    const char* inLanguage(const char* english, const char* croatian) const;

    BoardView& view_;

    std::array<int, kFieldCount> owner_{};
    std::array<int, kFieldCount> mortgaged_{};
    std::array<int, kFieldCount> buildings_{};
    std::array<int, kFieldCount> selectable_{};

    std::array<int, kMaxPlayers> position_{1, 1, 1, 1};
    std::array<Money, kMaxPlayers> cash_{};
    std::array<Money, kMaxPlayers> capital_{};
    std::array<std::array<Money, kMaxPlayers>, kMaxPlayers + 1> debt_{};
    std::array<int, kMaxPlayers> jailCounter_{};
    std::array<int, kMaxPlayers> jailLicence_{};
    std::array<int, kMaxPlayers> bankrupt_{};
    std::array<int, kMaxPlayers> tokenX_{};
    std::array<int, kMaxPlayers> tokenY_{};
    std::array<int, kMaxPlayers> nextField_{1, 1, 1, 1};
    std::array<std::string, kMaxPlayers> names_{};
    std::array<SeatKind, kMaxPlayers> seat_{};

    std::array<int, kCardCount> deck_{};
};

} // namespace vandrel::board
