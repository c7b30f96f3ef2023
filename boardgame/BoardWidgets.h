#pragma once

#include "BusinessMenu.h"

#include <array>
#include <map>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vandrel {
class PictureBox;
class ctrl_SkinableButton;
} // namespace vandrel

namespace vandrel::board {

class Dio;
class Igrac;
class PictureButton;
class SeatButton;

// The controls BoardLayout builds on the board window, each named after the
// object name it carries; the window, its painter and its view reach them here.
// The window owns them all through their parents.
struct BoardWidgets {
    // The window's persistent drawing (frame and marks), under every control:
    // tokens move over it and it repaints only what they uncover.
    PictureBox* picBoard = nullptr;

    // The centre panel: title bar, turn area and message line.
    QWidget* Podloga = nullptr;
    QLabel* picSkin = nullptr;
    PictureButton* min = nullptr;
    PictureButton* clos = nullptr;
    ctrl_SkinableButton* cmdNewGame = nullptr;
    ctrl_SkinableButton* cmdHelp = nullptr;
    ctrl_SkinableButton* cmdRoll = nullptr;
    ctrl_SkinableButton* cmdNext = nullptr;
    QFrame* Shape3 = nullptr;
    QLabel* Slika_tekuceg = nullptr;
    QLabel* Ime_tekuceg = nullptr;
    QLabel* Prva_kocka = nullptr;
    QLabel* Druga_kocka = nullptr;
    QFrame* Poruke = nullptr;
    QLabel* Tekst_poruke = nullptr;

    // The set-up dialog.
    QFrame* Picture3 = nullptr;
    std::array<QRadioButton*, 5> Odabir{}; // by player count 2..4
    QButtonGroup* playerChoice = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* pravila = nullptr;
    std::array<QLabel*, 5> Slicica{};  // by player 1..4
    std::array<QLineEdit*, 5> Ime_ID{}; // by player 1..4
    std::array<SeatButton*, 5> seatKind{}; // a person or the computer, by player 1..4
    ctrl_SkinableButton* cmdStartGame = nullptr;
    ctrl_SkinableButton* cmdContinue = nullptr; // resumes the saved game

    // The help.
    QFrame* picHelp = nullptr;
    QLabel* lblHelp = nullptr;
    ctrl_SkinableButton* zatvok = nullptr;

    std::array<Dio*, 5> Picture1{};  // the players' panels, by player 1..4
    std::array<Igrac*, 4> Igracx{};  // token Igracx(p - 1) is player p's
    std::map<int, PictureButton*> Zastava; // the flags, by field, in field order

    // The business menu.
    QFrame* Posao_podloga = nullptr;
    QLabel* Vlasnik_p = nullptr;
    QLabel* Ime_l = nullptr;
    QLabel* Odabir_terena = nullptr;
    QLabel* Gotovina_l = nullptr;
    QLabel* Dug_l = nullptr;
    std::array<QRadioButton*, kBusinessCount + 1> Posao_op{}; // by business 1..6
    QButtonGroup* businessChoice = nullptr;
    QLineEdit* Cifra = nullptr;
    ctrl_SkinableButton* Prihvati_p = nullptr;

    // The three information cards: name cell, owner and mortgage marks, and the
    // country card's ten figures in the order FieldCard lists them.
    struct CardCells {
        QFrame* card = nullptr;
        QLabel* name = nullptr;
        QLabel* owner = nullptr;
        QLabel* mortgage = nullptr;
    };
    std::array<CardCells, 3> cards{}; // by FieldCardKind
    std::array<QLabel*, 10> countryFigures{};
};

} // namespace vandrel::board
