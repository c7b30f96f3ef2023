#pragma once

// A game of Tervana INT as it stands between two actions, and its file: every
// table of the board, the deck, the turn's scalars, what the screen shows
// beside the tables (the turn button, the dice, the message line, the rule
// set, the panels that take a press) and the state of the dice's generator.
//
// Reading trusts nothing. Every value is checked against its range and the
// board's invariants (capital equals the assets, the deck holds each card once,
// buildings only on countries their owner may build on, ...) before a
// SavedGame is handed out; a file that fails any check gives no SavedGame at
// all, so nothing can be half restored. docs/saved-game.md describes the format.

#include "BoardData.h"
#include "BoardState.h"
#include "BoardView.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <string>

namespace vandrel::board {

// What the screen shows beside the tables.
struct SavedScreen {
    TurnButton turnButton = TurnButton::Roll; // Roll or Next; a game over is not kept
    std::array<int, 2> dice{};                // the faces shown, 0 and 0 for none
    std::string message;                      // the message line
    bool classicRules = false;                // the "Classic rules" box
    std::array<bool, kMaxPlayers> panelEnabled{}; // which panels take a press

    friend bool operator==(const SavedScreen&, const SavedScreen&) = default;
};

struct SavedPlayer {
    std::string name; // as his panel shows it, followed by one blank
    SeatKind seat = SeatKind::Human;
    int position = kGoField;
    Money cash = 0;
    Money capital = 0;
    std::array<Money, kMaxPlayers + 1> debts{}; // what he owes creditor 0 (the bank) .. 4
    int jailCounter = 0;
    int jailLicence = 0;
    int bankrupt = 0;
    int nextField = kGoField;
    int tokenX = 0;
    int tokenY = 0;

    friend bool operator==(const SavedPlayer&, const SavedPlayer&) = default;
};

struct SavedGame {
    static constexpr int kVersion = 1;
    // Larger files are refused unread: a game takes less than a tenth of this.
    static constexpr qsizetype kMostBytes = 64 * 1024;
    static constexpr qsizetype kMostNameCharacters = 64;
    static constexpr qsizetype kMostMessageCharacters = 512;
    static constexpr qsizetype kMostRandomCharacters = 16 * 1024;

    int language = kEnglish;
    int playerCount = kMinPlayers;
    int currentPlayer = 1;
    int rollCount = 0;
    int diceSum = 0;
    int moveDir = 0;
    int axisFlag = 0;
    int infoField = 0;
    int menuPlayer = 1;
    bool menuOpen = false;
    std::array<int, kCardCount> deck{};
    std::array<int, kFieldCount> owner{};
    std::array<int, kFieldCount> mortgaged{};
    std::array<int, kFieldCount> buildings{};
    std::array<int, kFieldCount> selectable{};
    std::array<SavedPlayer, kMaxPlayers> players{}; // only the first playerCount are kept
    SavedScreen screen;
    std::string randomState; // the dice's generator (Random::stateText)

    friend bool operator==(const SavedGame&, const SavedGame&) = default;

    // The game as it stands; state must be at rest (no move armed).
    static SavedGame capture(const BoardState& state, const SavedScreen& screen, std::string randomState);

    // Writes the tables into state: a started game with no move armed. The
    // generator and the screen are the caller's to restore.
    void applyTo(BoardState& state) const;

    QByteArray toJson() const;

    // The game a file holds, or nothing (and why not, in why) when any part of it
    // is unreadable, out of range or contradicts the rest.
    static std::optional<SavedGame> fromJson(const QByteArray& bytes, std::string* why = nullptr);

    // Empty when the game adds up; else the first thing that does not.
    std::string contradiction() const;
};

} // namespace vandrel::board
