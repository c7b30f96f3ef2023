#pragma once

#include "BoardView.h"

#include <QPixmap>
#include <array>
#include <functional>

namespace vandrel::board {

class BoardPainter;
class BoardPictures;
class BoardState;
struct BoardWidgets;

// The screen side of BoardView: where everything the rules report (BoardState,
// TurnEngine, LandingRules, BusinessMenu, FieldInfo) becomes a change of the
// board window's controls and pictures. Whatever else drives the game reports
// through here too. Two reports are served by the window itself: opening a
// business menu (the business rules fill it) and arming the move loop.
class WidgetBoardView final : public BoardView {
public:
    WidgetBoardView(const BoardWidgets& widgets, const BoardPictures& pictures, BoardPainter& painter,
                    const BoardState& state, std::function<void(int player)> openBusinessMenu,
                    std::function<void()> armMoveTimer);

    void showMessage(const std::string& text) override;
    void beep() override;
    void showCapital(int player, const std::string& capitalText) override;
    void showPlayerName(int player, const std::string& name) override;
    void openBusinessMenu(int player) override;
    void closeBusinessMenu() override;
    void showBusinessMenu(const BusinessMenuContent& content) override;
    void showAmount(const AmountBox& box) override;
    bool classicRules() const override;
    void hideFieldCards() override;
    void showFieldCard(const FieldCard& card) override;
    void DrawOwnerMarks() override;
    void DrawBuildings(int field) override;
    void hideToken(int player) override;
    void showDice(int first, int second) override;
    void clearDice() override;
    void showCurrentPlayer(int player, const std::string& name) override;
    void showTurnButton(TurnButton button) override;
    void enableButtons(bool enabled) override;
    void enablePanel(int player, bool enabled) override;
    void showJailMark(int player, const std::string& text) override;
    void PlaceToken(int player, int x, int y) override;
    void armMoveTimer() override;

    // The faces the dice show, 0 and 0 while they are empty.
    std::array<int, 2> shownDice() const { return shownDice_; }

private:
    QPixmap playerPicture(int player) const;
    void enableTurnButtons();

    const BoardWidgets& widgets_;
    const BoardPictures& pictures_;
    BoardPainter& painter_;
    const BoardState& state_;
    std::function<void(int)> openBusinessMenu_;
    std::function<void()> armMoveTimer_;
    bool buttonsEnabled_ = true;
    std::array<int, 2> shownDice_{};
};

} // namespace vandrel::board
