#pragma once

#include <QDialog>
#include <array>

class QTabWidget;
class QTableWidget;

namespace vandrel {

class ctrl_SkinableButton;

// One arcade game's best results: a tab per skill, each a table of the ten
// best with their names and dates, the current player's newest record
// marked. Read from the record file as it opens; Esc or Close closes it.
class ScoresWindow : public QDialog {
    Q_OBJECT
public:
    ScoresWindow(int game, const QString& gameName, int skill, QWidget* parent = nullptr);

    int game() const { return game_; }
    QTabWidget* tabs() const { return tabs_; }
    QTableWidget* table(int skill) const { return tables_[std::size_t(skill)]; }
    // The row marked as the current player's newest record, -1 when none.
    int markedRow(int skill) const { return marked_[std::size_t(skill)]; }

    // Marks the player's newest record in its table.
    static constexpr const char* kMark = "\u25BA";

private:
    void fill(int skill);

    int game_;
    QTabWidget* tabs_ = nullptr;
    std::array<QTableWidget*, 3> tables_{};
    std::array<int, 3> marked_{-1, -1, -1};
    ctrl_SkinableButton* cmdClose_ = nullptr;
};

} // namespace vandrel
