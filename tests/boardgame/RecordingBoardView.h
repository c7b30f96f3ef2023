#pragma once

#include "BoardView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vandrel::board::testing {

// Writes every screen request down as one line, so a test can check both what was
// shown and in which order.
class RecordingBoardView final : public BoardView {
public:
    void showMessage(const std::string& text) override { events.push_back("message:" + text); }
    void beep() override { events.push_back("beep"); }
    void showCapital(int player, const std::string& capitalText) override
    {
        events.push_back("capital:" + std::to_string(player) + ":" + capitalText);
    }
    void showPlayerName(int player, const std::string& name) override
    {
        events.push_back("name:" + std::to_string(player) + ":" + name);
    }
    void openBusinessMenu(int player) override { events.push_back("menu:" + std::to_string(player)); }

    bool saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

    std::vector<std::string> events;
};

} // namespace vandrel::board::testing
