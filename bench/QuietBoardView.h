#pragma once

// A board screen nobody looks at, for the benchmarks that play the rules
// alone: every report is dropped, and the rule set is a plain setting.
#include "BoardView.h"

namespace vandrel::board {

class QuietBoardView : public BoardView {
public:
    void showMessage(const std::string&) override {}
    void beep() override {}
    void showCapital(int, const std::string&) override {}
    void showPlayerName(int, const std::string&) override {}
    void openBusinessMenu(int) override {}
    void closeBusinessMenu() override {}
    void showBusinessMenu(const BusinessMenuContent&) override {}
    void showAmount(const AmountBox&) override {}
    bool classicRules() const override { return classic; }
    void hideFieldCards() override {}
    void showFieldCard(const FieldCard&) override {}
    void DrawOwnerMarks() override {}
    void DrawBuildings(int) override {}
    void hideToken(int) override {}
    void showDice(int, int) override {}
    void clearDice() override {}
    void showCurrentPlayer(int, const std::string&) override {}
    void showTurnButton(TurnButton) override {}
    void enableButtons(bool) override {}
    void enablePanel(int, bool) override {}
    void showJailMark(int, const std::string&) override {}
    void PlaceToken(int, int, int) override {}
    void armMoveTimer() override {}

    bool classic = false;
};

} // namespace vandrel::board
