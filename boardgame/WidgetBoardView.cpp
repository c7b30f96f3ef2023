/*
 * Carries out BoardView on the board window's widgets: each report from the rules becomes text, a
 * picture, an accessible name, visibility or an enabled state on a control held in BoardWidgets.
 * Texts arrive as UTF-8 and go through qs, and pictures are taken by name from BoardPictures. Most
 * player-numbered reports ignore numbers outside 1..4. Drawing of owner marks and buildings goes
 * to BoardPainter, while opening a business menu and arming the move timer go to the two callbacks
 * given at construction. The view keeps only two things of its own: whether the buttons are
 * enabled and which dice faces it last showed.
 */
#include "WidgetBoardView.h"

#include "BoardPainter.h"
#include "BoardPictures.h"
#include "BoardState.h"
#include "BoardWidgets.h"
#include "Dio.h"
#include "Igrac.h"
#include "Surfaces.h"
#include "Twips.h"
#include "WidgetText.h"
#include "ctrl_SkinableButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vandrel::board {

// The view holds references, so the widgets, pictures, painter and state must outlive it; the two
// callbacks are moved in and run later.
WidgetBoardView::WidgetBoardView(const BoardWidgets& widgets, const BoardPictures& pictures, BoardPainter& painter,
                                 const BoardState& state, std::function<void(int player)> openBusinessMenu,
                                 std::function<void()> armMoveTimer)
    : widgets_(widgets),
      pictures_(pictures),
      painter_(painter),
      state_(state),
      openBusinessMenu_(std::move(openBusinessMenu)),
      armMoveTimer_(std::move(armMoveTimer))
{
}

void WidgetBoardView::showMessage(const std::string& text) { widgets_.Tekst_poruke->setText(qs(text)); }

void WidgetBoardView::beep() { QApplication::beep(); }

void WidgetBoardView::showCapital(int player, const std::string& capitalText)
{
    // Picture1 is indexed by the player number itself, while Igracx further down is indexed from 0
    // by player - 1.
    if (player >= 1 && player <= 4)
        widgets_.Picture1[std::size_t(player)]->setKapital_ll(qs(capitalText));
}

void WidgetBoardView::showPlayerName(int player, const std::string& name)
{
    if (player >= 1 && player <= 4)
        widgets_.Picture1[std::size_t(player)]->setImee(qs(name));
}

void WidgetBoardView::openBusinessMenu(int player) { openBusinessMenu_(player); }

void WidgetBoardView::closeBusinessMenu() { widgets_.Posao_podloga->hide(); }

void WidgetBoardView::showBusinessMenu(const BusinessMenuContent& content)
{
    // For a player outside 1..4 the picture from the previous menu stays in place.
    if (content.player >= 1 && content.player <= 4)
        widgets_.Vlasnik_p->setPixmap(playerPicture(content.player));
    // The picture stands for the player whose menu it is.
    widgets_.Vlasnik_p->setAccessibleName(qs(content.name).trimmed());
    widgets_.Ime_l->setText(qs(content.name));
    widgets_.Gotovina_l->setText(qs(content.cash));
    widgets_.Dug_l->setText(qs(content.debt));
    widgets_.Odabir_terena->setText(qs(content.selectedField));
    widgets_.Posao_op[BuyProperty]->setText(qs(content.buyCaption));
    // An exclusive group keeps one option checked; let go of it to clear them all.
    widgets_.businessChoice->setExclusive(false);
    // Options run from 1 to kBusinessCount and offered is indexed the same way, so it needs at
    // least kBusinessCount + 1 entries; an option that is not offered is unchecked and disabled.
    for (int n = 1; n <= kBusinessCount; ++n) {
        widgets_.Posao_op[std::size_t(n)]->setChecked(false);
        widgets_.Posao_op[std::size_t(n)]->setEnabled(content.offered[std::size_t(n)]);
    }
    widgets_.businessChoice->setExclusive(true);
    // A default-constructed AmountBox replaces whatever the previous menu left in the amount box
    // before the menu is shown.
    showAmount({});
    widgets_.Posao_podloga->show();
}

void WidgetBoardView::showAmount(const AmountBox& box)
{
    widgets_.Cifra->setText(qs(box.text));
    widgets_.Cifra->setEnabled(box.editable);
    widgets_.Cifra->setVisible(box.visible);
}

bool WidgetBoardView::classicRules() const { return widgets_.pravila->isChecked(); }

void WidgetBoardView::hideFieldCards()
{
    for (const BoardWidgets::CardCells& cells : widgets_.cards)
        cells.card->hide();
}

void WidgetBoardView::showFieldCard(const FieldCard& card)
{
    // The card's kind picks which set of cells it fills.
    const BoardWidgets::CardCells& cells = widgets_.cards[std::size_t(card.kind)];
    cells.name->setText(qs(card.name));
    cells.card->setAccessibleName(qs(card.name).trimmed());
    // Any mark outside 1..4 shows the owner_0 picture, and any mortgage mark other than 1 shows
    // mortgage_0; for example, ownerMark 7 gives owner_0.
    const int owner = card.ownerMark >= 1 && card.ownerMark <= 4 ? card.ownerMark : 0;
    cells.owner->setPixmap(QPixmap::fromImage(pictures_.image(QStringLiteral("owner_%1").arg(owner))));
    const int mortgage = card.mortgageMark == 1 ? 1 : 0;
    cells.mortgage->setPixmap(QPixmap::fromImage(pictures_.image(QStringLiteral("mortgage_%1").arg(mortgage))));
    // The marks are pictures; tools that read the screen get them as words.
    const bool croatian = state_.Language == kCroatian;
    cells.owner->setAccessibleName(croatian ? QStringLiteral("Vlasnik") : QStringLiteral("Owner"));
    // The description is the owner's name as his panel shows it, and it is empty when the field
    // has no owner.
    cells.owner->setAccessibleDescription(owner > 0 ? widgets_.Picture1[std::size_t(owner)]->Imee().trimmed() : QString());
    cells.mortgage->setAccessibleName(croatian ? QStringLiteral("Hipoteka") : QStringLiteral("Mortgage"));
    cells.mortgage->setAccessibleDescription(mortgage == 1 ? QStringLiteral("H") : QString());
    // Only a country card fills the figures, taking card.figures in step with countryFigures.
    if (card.kind == FieldCardKind::Country) {
        for (std::size_t i = 0; i < widgets_.countryFigures.size(); ++i)
            widgets_.countryFigures[i]->setText(qs(card.figures[i]));
    }
    cells.card->show();
}

// The player's token picture from his panel, its magenta corners see-through.
QPixmap WidgetBoardView::playerPicture(int player) const
{
    // There is no range check here, so callers pass 1..4; showBusinessMenu and showCurrentPlayer
    // check before they call.
    return QPixmap::fromImage(KeyedToAlpha(widgets_.Picture1[std::size_t(player)]->Picture().toImage()));
}

void WidgetBoardView::DrawOwnerMarks() { painter_.DrawOwnerMarks(); }

void WidgetBoardView::DrawBuildings(int field) { painter_.DrawBuildings(field); }

void WidgetBoardView::hideToken(int player)
{
    if (player >= 1 && player <= 4)
        widgets_.Igracx[std::size_t(player - 1)]->hide();
}

void WidgetBoardView::showDice(int first, int second)
{
    // The faces are kept so that shownDice() can report them.
    shownDice_ = {first, second};
    widgets_.Prva_kocka->setPixmap(QPixmap::fromImage(pictures_.image(QStringLiteral("dice_%1").arg(first))));
    widgets_.Druga_kocka->setPixmap(QPixmap::fromImage(pictures_.image(QStringLiteral("dice_%1").arg(second))));
    widgets_.Prva_kocka->setAccessibleName(QString::number(first));
    widgets_.Druga_kocka->setAccessibleName(QString::number(second));
}

void WidgetBoardView::clearDice()
{
    // Clearing resets shownDice() to 0 and 0.
    shownDice_ = {};
    widgets_.Prva_kocka->clear();
    widgets_.Druga_kocka->clear();
}

void WidgetBoardView::showCurrentPlayer(int player, const std::string& name)
{
    // An out-of-range player leaves the picture, the name and the turn buttons as they were.
    if (player < 1 || player > 4)
        return;
    widgets_.Slika_tekuceg->setPixmap(playerPicture(player));
    widgets_.Ime_tekuceg->setText(qs(name));
    // Whether Roll and Next may be pressed depends on whose turn it is, so they are re-evaluated
    // for the new player.
    enableTurnButtons();
}

void WidgetBoardView::showTurnButton(TurnButton button)
{
    // Only the requested button is visible; any other value hides both.
    widgets_.cmdRoll->setVisible(button == TurnButton::Roll);
    widgets_.cmdNext->setVisible(button == TurnButton::Next);
}

void WidgetBoardView::enableButtons(bool enabled)
{
    // The flag is remembered so that a later change of player can combine it with the seat kind
    // again.
    buttonsEnabled_ = enabled;
    widgets_.cmdNewGame->SetEnabled(enabled);
    widgets_.cmdHelp->SetEnabled(enabled);
    enableTurnButtons();
}

// Roll and Next act for the player whose turn it is: the computer presses its own.
void WidgetBoardView::enableTurnButtons()
{
    const int current = state_.CurrentPlayer;
    // When CurrentPlayer is not a player, the seat is treated as a person's, and the buttons
    // follow buttonsEnabled_ alone.
    const bool person = !IsPlayer(current) || state_.Seat(current) == SeatKind::Human;
    widgets_.cmdRoll->SetEnabled(buttonsEnabled_ && person);
    widgets_.cmdNext->SetEnabled(buttonsEnabled_ && person);
}

// Nobody opens the computer's menu for it.
void WidgetBoardView::enablePanel(int player, bool enabled)
{
    if (player >= 1 && player <= 4)
        widgets_.Picture1[std::size_t(player)]->SetEnabled(enabled && state_.Seat(player) == SeatKind::Human);
}

void WidgetBoardView::showJailMark(int player, const std::string& text)
{
    if (player >= 1 && player <= 4)
        widgets_.Picture1[std::size_t(player)]->setJaile(qs(text));
}

void WidgetBoardView::PlaceToken(int player, int x, int y)
{
    if (player < 1 || player > 4)
        return;
    // The token is drawn at its point minus kTokenDrawOffset, with the result converted from twips
    // to pixels.
    widgets_.Igracx[std::size_t(player - 1)]->move(px(x - kTokenDrawOffset.x), px(y - kTokenDrawOffset.y));
}

void WidgetBoardView::armMoveTimer() { armMoveTimer_(); }

} // namespace vandrel::board
