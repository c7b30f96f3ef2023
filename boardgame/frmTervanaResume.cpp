// The board window's saved game: kept after every completed action, offered by
// the set-up dialog's Continue, and shown again exactly as it stood.

#include "frmTervana.h"

#include "BoardTexts.h"
#include "Dio.h"
#include "Igrac.h"
#include "SavedGameStore.h"
#include "SeatButton.h"
#include "TurnEngine.h"
#include "ctrl_SkinableButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <cstdio>

namespace vandrel::board {

void frmTervana::saveGame()
{
    // Only a game in play, between two actions: a move under way is kept once it has landed.
    if (restoring_ || loading_ || state_.GameStarted != 1 || state_.moveTimerArmed || !widgets_.Picture3->isHidden())
        return;
    const SavedScreen screen = screenNow();
    if (widgets_.cmdRoll->isHidden() && widgets_.cmdNext->isHidden()) {
        // Over: nothing is left to continue.
        store_->remove();
        return;
    }
    store_->save(SavedGame::capture(state_, screen, random_.stateText()).toJson());
}

SavedScreen frmTervana::screenNow() const
{
    SavedScreen screen;
    screen.turnButton = widgets_.cmdNext->isHidden() ? TurnButton::Roll : TurnButton::Next;
    screen.dice = view_.shownDice();
    screen.message = widgets_.Tekst_poruke->text().toStdString();
    screen.classicRules = widgets_.pravila->isChecked();
    for (int p = 1; p <= kMaxPlayers; ++p)
        screen.panelEnabled[std::size_t(p - 1)] = widgets_.Picture1[std::size_t(p)]->Enabled();
    return screen;
}

// Run whenever the set-up dialog opens: Continue is there only for a save that
// reads whole and that the dice's generator takes.
void frmTervana::offerSavedGame()
{
    offeredGame_.reset();
    widgets_.cmdContinue->hide();
    const SavedGameStore::Contents contents = store_->read(SavedGame::kMostBytes);
    if (contents.found == SavedGameStore::Found::Nothing)
        return;
    std::string why = contents.why.toStdString();
    std::optional<SavedGame> game;
    if (contents.found == SavedGameStore::Found::Bytes)
        game = SavedGame::fromJson(contents.bytes, &why);
    if (game) {
        const std::string now = random_.stateText();
        if (random_.restoreState(game->randomState))
            random_.restoreState(now);
        else {
            why = "the dice's generator does not take the state kept";
            game.reset();
        }
    }
    if (!game) {
        refuseSavedGame(why);
        return;
    }
    offeredGame_ = std::move(game);
    widgets_.cmdContinue->show();
}

void frmTervana::refuseSavedGame(const std::string& why)
{
    offeredGame_.reset();
    widgets_.cmdContinue->hide();
    const QString file = QDir::toNativeSeparators(store_->filePath());
    const QString aside = store_->setAside();
    std::fprintf(stderr, "Tervana INT: the saved game %s is refused (%s); %s\n", qPrintable(file), why.c_str(),
                 aside.isEmpty() ? "it could not be moved aside"
                                 : qPrintable(QStringLiteral("it is kept as %1").arg(QDir::toNativeSeparators(aside))));
    std::fflush(stderr);
    view_.showMessage(std::string(kSavedGameRefused[state_.Language == kCroatian ? kCroatian : kEnglish]));
    widgets_.Poruke->show();
    widgets_.Tekst_poruke->show();
}

void frmTervana::continueSavedGame()
{
    if (!offeredGame_ || widgets_.Picture3->isHidden())
        return;
    const SavedGame game = std::move(*offeredGame_);
    offeredGame_.reset();
    if (!random_.restoreState(game.randomState)) {
        refuseSavedGame("the dice's generator does not take the state kept");
        return;
    }
    restoring_ = true;
    showSavedGame(game);
    restoring_ = false;
}

void frmTervana::showSavedGame(const SavedGame& game)
{
    // The language and the rule set first: their switches rewrite texts and marks
    // that the game then fills in.
    widgets_.Combo1->setCurrentIndex(game.language);
    widgets_.pravila->setChecked(game.screen.classicRules);
    choosePlayers(game.playerCount);
    game.applyTo(state_);

    widgets_.cmdContinue->hide();
    widgets_.Picture3->hide();
    widgets_.picHelp->hide();
    widgets_.zatvok->show();
    ShowPlayControls(true);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const bool seated = p <= state_.PlayerCount;
        widgets_.Picture1[std::size_t(p)]->setVisible(seated);
        view_.enablePanel(p, seated && game.screen.panelEnabled[std::size_t(p - 1)]);
        Igrac* token = widgets_.Igracx[std::size_t(p - 1)];
        token->setVisible(seated && state_.Bankrupt(p) == 0);
        token->raise();
        if (!seated)
            continue;
        state_.showCapital(p);
        turns_->ShowJailMark(p);
        view_.PlaceToken(p, SpotX(p, state_.Position(p)), SpotY(p, state_.Position(p)));
    }
    view_.showCurrentPlayer(state_.CurrentPlayer, state_.playerName(state_.CurrentPlayer));
    view_.showTurnButton(game.screen.turnButton);
    view_.enableButtons(true);
    if (game.screen.dice[0] != 0)
        view_.showDice(game.screen.dice[0], game.screen.dice[1]);
    else
        view_.clearDice();
    view_.DrawOwnerMarks();
    for (int f = 2; f <= kFieldCount; ++f)
        view_.DrawBuildings(f);
    view_.hideFieldCards();
    if (state_.InfoField > 0)
        info_.ShowFieldInfo(state_.InfoField);
    if (state_.menuOpen)
        business_->OpenBusinessMenu(state_.MenuPlayer);
    else
        state_.CloseBusinessMenu();
    widgets_.Poruke->show();
    widgets_.Tekst_poruke->show();
    view_.showMessage(game.screen.message);
    // The dialog shows the seats as the game has them, for the next New Game.
    for (int p = 1; p <= kMaxPlayers; ++p)
        widgets_.seatKind[std::size_t(p)]->setComputer(state_.Seat(p) == SeatKind::Computer);
    startComputerPace();
}

} // namespace vandrel::board
