/*
 * A BoardView for tests that records screen requests as text lines in events, in call order, and
 * keeps the last value many of them were given in public fields that stand for the current screen.
 * PlaceToken is logged only in tokenTrail, and classicRules only answers from classic.
 * openBusinessMenu logs its line and then hands the player to onOpenBusinessMenu when a test has
 * wired one, so the business rules can react as they would in the window. saw and count search the
 * logged lines. The per-player arrays are indexed directly by player number.
 */
#pragma once

#include "BoardView.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vandrel::board::testing {

// Writes every screen request down as one line, so a test can check both what was
// shown and in which order.
class RecordingBoardView final : public BoardView {
public:
    void showMessage(const std::string& text) override
    {
        message = text;
        events.push_back("message:" + text);
    }
    void beep() override { events.push_back("beep"); }
    void showCapital(int player, const std::string& capitalText) override
    {
        events.push_back("capital:" + std::to_string(player) + ":" + capitalText);
    }
    void showPlayerName(int player, const std::string& name) override
    {
        events.push_back("name:" + std::to_string(player) + ":" + name);
    }
    void openBusinessMenu(int player) override
    {
        events.push_back("menu:" + std::to_string(player));
        // The line is logged before the callback runs, so anything the business rules show in
        // response lands after "menu:<player>" in events.
        if (onOpenBusinessMenu)
            onOpenBusinessMenu(player);
    }
    void closeBusinessMenu() override
    {
        menuShown = false;
        events.push_back("menu:close");
    }
    void showBusinessMenu(const BusinessMenuContent& content) override
    {
        // Showing a menu empties amount, so an amount box left over from an earlier menu never
        // appears to belong to this one until showAmount fills it again.
        menu = content;
        menuShown = true;
        amount = {};
        events.push_back("menu:show:" + std::to_string(content.player));
    }
    void showAmount(const AmountBox& box) override
    {
        amount = box;
        events.push_back("amount:" + box.text);
    }
    bool classicRules() const override { return classic; }
    void hideFieldCards() override
    {
        cardShown = false;
        events.push_back("cards:hide");
    }
    void showFieldCard(const FieldCard& shown) override
    {
        card = shown;
        cardShown = true;
        events.push_back("card:" + shown.name);
    }
    void DrawOwnerMarks() override { events.push_back("marks"); }
    void DrawBuildings(int field) override { events.push_back("buildings:" + std::to_string(field)); }
    void hideToken(int player) override
    {
        // at() throws std::out_of_range for a player outside 0..4, so a wrong player number fails
        // the test instead of writing past the array.
        tokenHidden.at(static_cast<std::size_t>(player)) = true;
        events.push_back("token:hide:" + std::to_string(player));
    }
    void showDice(int first, int second) override
    {
        dice = {first, second};
        events.push_back("dice:" + std::to_string(first) + ":" + std::to_string(second));
    }
    void clearDice() override
    {
        dice = {0, 0};
        events.push_back("dice:clear");
    }
    void showCurrentPlayer(int player, const std::string& name) override
    {
        currentPlayer = player;
        events.push_back("current:" + std::to_string(player) + ":" + name);
    }
    void showTurnButton(TurnButton button) override
    {
        turnButton = button;
        // Any TurnButton value other than Roll and Next is logged as "button:none".
        events.push_back(button == TurnButton::Roll ? "button:roll" : button == TurnButton::Next ? "button:next" : "button:none");
    }
    void enableButtons(bool enabled) override
    {
        buttonsEnabled = enabled;
        events.push_back(enabled ? "buttons:on" : "buttons:off");
    }
    void enablePanel(int player, bool enabled) override
    {
        panelEnabled.at(static_cast<std::size_t>(player)) = enabled;
        events.push_back("panel:" + std::to_string(player) + (enabled ? ":on" : ":off"));
    }
    void showJailMark(int player, const std::string& text) override
    {
        jailMark.at(static_cast<std::size_t>(player)) = text;
        events.push_back("jail:" + std::to_string(player) + ":" + text);
    }
    // One call per animation frame: kept apart from the events so they stay readable.
    void PlaceToken(int player, int x, int y) override { tokenTrail.push_back({player, x, y}); }
    void armMoveTimer() override
    {
        ++moveTimerRequests;
        events.push_back("timer:arm");
    }

    // Matches whole lines only: saw("menu") is false when only "menu:2" was logged.
    bool saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    // Number of logged lines equal to event, e.g. 3 after three beep calls.
    long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

    std::vector<std::string> events;

    // What the screen shows now, as the calls above left it.
    struct TokenPoint {
        int player;
        int x;
        int y;
        friend bool operator==(const TokenPoint&, const TokenPoint&) = default;
    };
    std::string message;
    // {0, 0} is also what clearDice leaves, so it reads as no dice shown.
    std::array<int, 2> dice{};
    int currentPlayer = 0;
    TurnButton turnButton = TurnButton::Roll;
    bool buttonsEnabled = true;
    // Five slots let a player number index the array directly without subtracting one.
    std::array<bool, 5> panelEnabled{}; // index = player
    std::array<std::string, 5> jailMark{};
    std::vector<TokenPoint> tokenTrail;
    int moveTimerRequests = 0; // armMoveTimer calls not yet served by a test's timer

    // The business menu and the information card as last shown.
    BusinessMenuContent menu;
    bool menuShown = false;
    AmountBox amount;
    FieldCard card;
    bool cardShown = false;
    // Set only by hideToken; nothing here sets an entry back to false.
    std::array<bool, 5> tokenHidden{};

    // What the "Classic rules" box answers.
    bool classic = false;
    // The window opens the menu through the business rules; a test wires them here.
    std::function<void(int)> onOpenBusinessMenu;
};

} // namespace vandrel::board::testing
