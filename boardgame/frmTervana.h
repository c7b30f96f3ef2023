#pragma once

#include "BoardState.h"
#include "BoardView.h"
#include "BusinessMenu.h"
#include "FieldInfo.h"
#include "FrameLoop.h"
#include "GameSetup.h"
#include "LauncherSettings.h"
#include "Random.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vandrel {
class ctrl_SkinableButton;
} // namespace vandrel

namespace vandrel {
class PictureBox;
}

namespace vandrel::board {

class Dio;
class Igrac;
class PictureButton;
class TurnEngine;

// The board game's window: the board with its frame, marks and flags, the
// centre panel with the title bar, turn area, message line, set-up dialog and
// help, the players' panels and tokens. The rules live in BoardState and the
// turn engine; this window shows what they report and turns clicks into calls.
class frmTervana : public QWidget, public BoardView {
    Q_OBJECT
public:
    // settings: where "LangM" is kept (the pack's store unless a test gives one);
    // random: the dice and the shuffle (seeded from the clock unless a test gives one).
    explicit frmTervana(std::unique_ptr<LauncherSettings> settings = nullptr, Random* random = nullptr,
                        QWidget* parent = nullptr);
    ~frmTervana() override;

    BoardState& state() { return state_; }
    TurnEngine& turns() { return *turns_; }
    BusinessMenu& business() { return *business_; }
    const QImage& boardPicture() const;
    bool moveRunning() const { return moveLoop_.isRunning(); }

    // Shows or hides the turn area's controls (hidden while the set-up dialog is up).
    void ShowPlayControls(bool visible);

    // The set-up dialog's actions, as its controls run them.
    void newGame();
    void choosePlayers(int count);
    void startGame();
    void selectLanguage(int language);

    // BoardView
    void showMessage(const std::string& text) override;
    void beep() override;
    void showCapital(int player, const std::string& capitalText) override;
    void showPlayerName(int player, const std::string& name) override;
    void openBusinessMenu(int player) override;
    void closeBusinessMenu() override;
    void showDice(int first, int second) override;
    void clearDice() override;
    void showCurrentPlayer(int player, const std::string& name) override;
    void showTurnButton(TurnButton button) override;
    void enableButtons(bool enabled) override;
    void enablePanel(int player, bool enabled) override;
    void showJailMark(int player, const std::string& text) override;
    void PlaceToken(int player, int x, int y) override;
    void armMoveTimer() override;
    void showBusinessMenu(const BusinessMenuContent& content) override;
    void showAmount(const AmountBox& box) override;
    bool classicRules() const override;
    void hideFieldCards() override;
    void showFieldCard(const FieldCard& card) override;
    void DrawOwnerMarks() override;
    void DrawBuildings(int field) override;
    void hideToken(int player) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCentre();
    void buildSetupDialog();
    void buildHelp();
    void buildPlayers();
    void buildFlags();
    void buildMenu();
    void buildInfoCards();
    void pressOk();
    bool filterAmountKey(QKeyEvent* event) const;
    void focusNeighbourFlag(int field, int direction);
    QPixmap playerPicture(int player) const;
    void paintTitleBar();
    void paintFrame();
    void applyTexts();
    void placeWindow();
    void moveFrame();

    ClockSeededRandom ownRandom_;
    Random& random_;
    std::unique_ptr<LauncherSettings> settings_;
    BoardState state_;
    GameSetup setup_;
    std::unique_ptr<TurnEngine> turns_;
    FieldInfo info_;
    std::unique_ptr<BusinessMenu> business_;
    FrameLoop moveLoop_;
    bool moveRearmed_ = false;
    bool loading_ = true;

    // The window's persistent drawing (frame and marks), under every control:
    // tokens move over it and it repaints only what they uncover.
    PictureBox* picBoard_ = nullptr;
    std::map<QString, QImage> pictures_;

    QWidget* Podloga_ = nullptr;
    QLabel* picSkin_ = nullptr;
    bool dragging_ = false;
    PictureButton* min_ = nullptr;
    PictureButton* clos_ = nullptr;
    ctrl_SkinableButton* cmdNewGame_ = nullptr;
    ctrl_SkinableButton* cmdHelp_ = nullptr;
    ctrl_SkinableButton* cmdRoll_ = nullptr;
    ctrl_SkinableButton* cmdNext_ = nullptr;
    QFrame* Shape3_ = nullptr;
    QLabel* Slika_tekuceg_ = nullptr;
    QLabel* Ime_tekuceg_ = nullptr;
    QLabel* Prva_kocka_ = nullptr;
    QLabel* Druga_kocka_ = nullptr;
    QFrame* Poruke_ = nullptr;
    QLabel* Tekst_poruke_ = nullptr;

    QFrame* Picture3_ = nullptr;
    std::array<QRadioButton*, 5> Odabir_{};
    QButtonGroup* playerChoice_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QCheckBox* pravila_ = nullptr;
    std::array<QLabel*, 5> Slicica_{};
    std::array<QLineEdit*, 5> Ime_ID_{};
    ctrl_SkinableButton* cmdStartGame_ = nullptr;

    QFrame* picHelp_ = nullptr;
    QLabel* lblHelp_ = nullptr;
    ctrl_SkinableButton* zatvok_ = nullptr;

    std::array<Dio*, 5> Picture1_{};
    std::array<Igrac*, 4> Igracx_{};
    std::map<int, PictureButton*> Zastava_;

    // The business menu.
    QFrame* Posao_podloga_ = nullptr;
    QLabel* Vlasnik_p_ = nullptr;
    QLabel* Ime_l_ = nullptr;
    QLabel* Odabir_terena_ = nullptr;
    QLabel* Gotovina_l_ = nullptr;
    QLabel* Dug_l_ = nullptr;
    std::array<QRadioButton*, kBusinessCount + 1> Posao_op_{};
    QButtonGroup* businessChoice_ = nullptr;
    QLineEdit* Cifra_ = nullptr;
    ctrl_SkinableButton* Prihvati_p_ = nullptr;

    // The three information cards: name cell, owner and mortgage marks, and the
    // country card's ten figures in the order FieldCard lists them.
    struct CardCells {
        QFrame* card = nullptr;
        QLabel* name = nullptr;
        QLabel* owner = nullptr;
        QLabel* mortgage = nullptr;
    };
    std::array<CardCells, 3> cards_{}; // by FieldCardKind
    std::array<QLabel*, 10> countryFigures_{};
};

} // namespace vandrel::board
