#pragma once

#include "RecordBook.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

namespace vandrel {

class Stage;
class ctrl_SkinableButton;

// What every arcade window shows of its best results: at the end of a game
// that earns a place, a small panel beside the end screen ("New record!",
// the place, a name box with the last name given, OK), and on the idle
// screen one line with the best result at the window's skill. The record is
// kept the moment the game ends, under the suggested name; Return or OK
// gives it the name typed, Esc or a new game leaves it as it is. The panel
// never takes a game's key: the game has ended when it shows.
class RecordPanel : public QWidget {
    Q_OBJECT
public:
    // place is in parent's coordinates (the stage when parent is null). A
    // place 240 pixels wide or more holds everything on one row, a narrower
    // one puts the name box and OK under the text.
    RecordPanel(Stage* stage, int game, const QRect& place, QWidget* parent = nullptr);

    // Where the idle screen's best line goes, in parent's coordinates.
    void placeBestLine(QWidget* parent, const QRect& place, const QColor& colour);
    // The idle screen: the best result at skill, if there is one; no panel.
    void showBest(int skill);
    // A game is on: neither line nor panel.
    void hideBest();

    // A game ended with result: kept if it earns a place, and then the panel
    // shows it with the name box focused. Whether it earned one.
    bool gameEnded(int skill, Record result);
    // A new game without an answer: the record keeps the suggested name.
    void dismiss();

    const std::optional<RecordBook::Entry>& entry() const { return entry_; }
    QLineEdit* nameBox() const { return txtName_; }
    QLabel* bestLine() const { return lblBest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void confirm();
    // Hides the panel and gives the focus back.
    void finish();

    Stage* stage_;
    int game_;
    int skill_ = 1;
    std::optional<RecordBook::Entry> entry_;
    QLabel* lblRecord_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    ctrl_SkinableButton* cmdOK_ = nullptr;
    QLabel* lblBest_ = nullptr;
    QPointer<QWidget> focusBefore_;
};

} // namespace vandrel
