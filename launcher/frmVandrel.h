#pragma once

#include "GameHost.h"
#include "SharedPictures.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace vandrel {

class EmbedSound;
class LauncherSettings;
class ScoresWindow;

// The launcher: offers the six games, keeps the three options in the check
// marks of its menu, prepares the shared pictures and holds the six sound slots.
// It is the games' host: they read its options and end the program through it.
class frmVandrel : public QMainWindow, public GameHost {
    Q_OBJECT
public:
    static constexpr int kGameCount = 6;
    // Creates a game's window, loaded and not yet shown; nullptr while that
    // game is not part of the pack.
    using GameFactory = std::function<QWidget*()>;

    explicit frmVandrel(std::unique_ptr<LauncherSettings> settings, QWidget* parent = nullptr);
    ~frmVandrel() override;

    // The launcher while it exists.
    static frmVandrel* instance();

    static void registerGame(int index, GameFactory factory);
    static bool isGameRegistered(int index);
    static QString gameCaption(int index);
    // The game's own name, the caption up to " - ": "Tervana INT".
    static QString gameName(int index);

    void startGame(int index);
    void toggleFullScreen();
    void togglePenguin();
    // Throws nothing; returns false when index is not a skill (all three marks stay clear).
    bool chooseSkill(int index);
    void openHomePage();
    // The Scores menu: a game's best results (0 to 4), and clearing them all after a question.
    void showScores(int game);
    void askToClearScores();
    ScoresWindow* scoresWindow() const;

    // The options as the check marks show them.
    bool fullScreenChecked() const override;
    bool penguinChecked() const override;
    // Index of the last checked skill item, Medium when none is.
    int skill() const override;
    QWidget* hostWindow() override { return this; }

    const SharedPictures& pictures() const { return Pictures(); }
    QWidget* gameWindow() const { return gameWindow_; }

    static const char* const kHomePage;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void restoreOptions();
    void createSoundSlots();

    std::unique_ptr<LauncherSettings> settings_;
    QLabel* lblHelp_ = nullptr;
    QLabel* lblNote_ = nullptr;
    std::array<QAction*, kGameCount> cp_{};
    QAction* fsc_ = nullptr;
    QAction* pengo_ = nullptr;
    std::array<QAction*, 3> skillc_{};
    QPointer<ScoresWindow> scoresWindow_;
    std::array<EmbedSound*, 6> sounds_{};
    QWidget* gameWindow_ = nullptr;
};

} // namespace vandrel
