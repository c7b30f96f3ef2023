/*
 * Runs a game's set-up on the shared BoardState. newGame resets the board and puts every token on
 * Go, choosePlayerCount and the two name-box handlers record what the dialog chooses, and
 * startGame clears debts and jail marks, deals a fresh deck, names the players and hands out start
 * capital. NameEditState only moves forward, from 0 to 1 on focus and from 1 to 2 on an edit,
 * until newGame sets it back to 0. startGame reads PlayerCount, so the count has to be chosen
 * before OK.
 */
#include "GameSetup.h"

#include "FieldNames.h"
#include "NumberText.h"

namespace vandrel::board {

GameSetup::GameSetup(BoardState& state, Random& random) : state_(state), random_(random) {}

void GameSetup::newGame()
{
    state_.NameEditState = 0;
    state_.moveTimerArmed = false;
    state_.menuOpen = false;
    state_.MoveDir = 0;
    state_.GameStarted = 0;
    for (int p = 1; p <= kMaxPlayers; ++p)
        state_.Position(p) = kGoField;
    state_.CurrentPlayer = 1;
    for (int f = 1; f <= kFieldCount; ++f) {
        const bool property = IsProperty(f);
        // Non-properties get kNotProperty as both owner and mortgage mark, which is what
        // SavedGame::contradiction demands of them.
        state_.Owner(f) = property ? kBank : kNotProperty;
        state_.Mortgaged(f) = property ? 0 : kNotProperty;
        state_.Buildings(f) = 0;
    }
}

void GameSetup::choosePlayerCount(int n)
{
    if (n < kMinPlayers || n > kMaxPlayers)
        return;
    state_.PlayerCount = n;
}

void GameSetup::nameBoxFocused()
{
    if (state_.NameEditState == 0)
        state_.NameEditState = 1;
}

void GameSetup::nameBoxEdited()
{
    if (state_.NameEditState == 1)
        state_.NameEditState = 2;
}

void GameSetup::startGame(const std::array<std::string, kMaxPlayers>& nameBoxTexts)
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        // Debts to the bank and to every seat are cleared, including seats beyond PlayerCount.
        for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor)
            state_.Debt(creditor, p) = 0;
        state_.Bankrupt(p) = 0;
        state_.JailLicence(p) = 0;
        state_.JailCounter(p) = 0;
    }
    for (int f = 1; f <= kFieldCount; ++f)
        state_.Buildings(f) = 0;

    const auto deck = shuffledDeck(random_);
    for (int i = 1; i <= kCardCount; ++i)
        state_.Deck(i) = deck[static_cast<std::size_t>(i - 1)];

    state_.GameStarted = 1;
    state_.InfoField = 0;
    state_.RollCount = 0;

    for (int p = 1; p <= state_.PlayerCount; ++p)
        state_.setPlayerName(p, panelName(nameBoxTexts[static_cast<std::size_t>(p - 1)], p));

    // Capital starts equal to cash because nobody owns any property yet.
    const Money capital = startCapital(state_.PlayerCount);
    for (int p = 1; p <= state_.PlayerCount; ++p) {
        state_.Capital(p) = capital;
        state_.Cash(p) = capital;
        state_.showCapital(p);
    }
}

Money GameSetup::startCapital(int playerCount) { return 4500 - 500 * playerCount; }

std::string GameSetup::panelName(std::string_view nameBoxText, int player)
{
    const std::string trimmed = TrimBlanks(nameBoxText);
    if (trimmed.empty())
        return NumberText(player) + " Player";
    // LandingRules::ownerName trims this trailing blank off again before a name is quoted in a
    // message.
    return trimmed + " ";
}

std::array<int, kCardCount> GameSetup::shuffledDeck(Random& random)
{
    std::array<int, kCardCount> deck{}; // 0 marks a free slot
    // Example with 0-based slots: if card 5 draws slot 3 and slots 3 and 4 are taken, it lands in
    // slot 5; a search that starts at slot 27 wraps round to slot 0.
    for (int card = 1; card <= kCardCount; ++card) {
        // Kept inside the deck even if a generator strays outside [0, 1).
        int slot = ((random.below(kCardCount) % kCardCount) + kCardCount) % kCardCount;
        // 28 cards in 28 slots: a free slot always exists, so the search ends.
        while (deck[static_cast<std::size_t>(slot)] != 0)
            slot = (slot + 1) % kCardCount;
        deck[static_cast<std::size_t>(slot)] = card;
    }
    return deck;
}

} // namespace vandrel::board
