/*
 * Toggles a seat between a person and the computer on each press. setComputer and setLanguage each
 * store their value and then rewrite the caption through showChoice, so the caption always matches
 * both fields.
 */
#include "SeatButton.h"

#include "BoardData.h"

namespace vandrel::board {

SeatButton::SeatButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        // An assistive tool may press it while the dialog is hidden; that must not count.
        if (!isVisibleTo(window()))
            return;
        // The state changes before the signal, so a receiver that reads computer() sees the new
        // choice.
        setComputer(!computer_);
        emit seatChanged(computer_);
    });
    showChoice();
}

void SeatButton::setComputer(bool computer)
{
    computer_ = computer;
    showChoice();
}

void SeatButton::setLanguage(int language)
{
    language_ = language;
    showChoice();
}

void SeatButton::showChoice()
{
    const bool croatian = language_ == kCroatian;
    if (computer_)
        setText(croatian ? QStringLiteral("Računalo") : QStringLiteral("Computer"));
    else
        setText(croatian ? QStringLiteral("Čovjek") : QStringLiteral("Human"));
}

} // namespace vandrel::board
