#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace vandrel {

class EmbedSound;
class LauncherSettings;

// The pictures the launcher prepares once and every game may draw with.
struct SharedPictures {
    QImage picSky;
    QImage picGround;
    QImage picForTumbla;
    QImage picBounzoBck;
    QImage picTumblaBck;
    QImage imgFire;
    QImage imgFlower;
    QImage imgSquare;
};

// The launcher: offers the six games, keeps the three options in the check
// marks of its menu, holds the shared pictures and the six sound slots.
class frmVandrel : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kGameCount = 6;
    // Creates a game's window, loaded and not yet shown; nullptr while that
    // game is not part of the pack.
    using GameFactory = std::function<QWidget*()>;

    explicit frmVandrel(std::unique_ptr<LauncherSettings> settings, QWidget* parent = nullptr);
    ~frmVandrel() override;

    // The launcher while it exists, for the games' contract and the shared pictures.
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

    // The options as the check marks show them.
    bool fullScreenChecked() const;
    bool penguinChecked() const;
    // Index of the last checked skill item, Medium when none is.
    int skill() const;

    const SharedPictures& pictures() const { return pictures_; }
    QWidget* gameWindow() const { return gameWindow_; }

    static const char* const kHomePage;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void preparePictures();
    void restoreOptions();
    void createSoundSlots();

    std::unique_ptr<LauncherSettings> settings_;
    SharedPictures pictures_;
    QLabel* lblHelp_ = nullptr;
    QLabel* lblNote_ = nullptr;
    std::array<QAction*, kGameCount> cp_{};
    QAction* fsc_ = nullptr;
    QAction* pengo_ = nullptr;
    std::array<QAction*, 3> skillc_{};
    std::array<EmbedSound*, 6> sounds_{};
    QWidget* gameWindow_ = nullptr;
};

// Ends the program from a game: closes every window but the launcher (their
// close handlers call back here and return at once), drops FrameTimer, closes
// the launcher and leaves the event loop.
void EndProgram();

} // namespace vandrel
