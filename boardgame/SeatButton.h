#pragma once

#include <QPushButton>

namespace vandrel::board {

// Who plays a seat, chosen in the set-up dialog: each press turns a person's
// seat into the computer's and back. The caption says the choice in the board's
// language, and is what assistive tools read as the button's name.
class SeatButton : public QPushButton {
    Q_OBJECT
public:
    explicit SeatButton(QWidget* parent = nullptr);

    bool computer() const { return computer_; }
    void setComputer(bool computer);
    void setLanguage(int language);

signals:
    void seatChanged(bool computer);

private:
    void showChoice();

    bool computer_ = false;
    int language_ = 0;
};

} // namespace vandrel::board
