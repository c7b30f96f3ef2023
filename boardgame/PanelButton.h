#pragma once

#include <QPushButton>

namespace vandrel::board {

// The picture button of a player's panel. While the panel may not be clicked it
// keeps its look (players see no change) but takes no press however it comes,
// and tells assistive tools it is unavailable.
class PanelButton : public QPushButton {
    Q_OBJECT
public:
    explicit PanelButton(QWidget* parent = nullptr);

    bool usable() const { return usable_; }
    void setUsable(bool usable);

signals:
    // Pressed (mouse, keyboard or accessibility) while usable.
    void pressedWhileUsable();

private:
    bool usable_ = false;
};

} // namespace vandrel::board
