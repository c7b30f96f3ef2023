#pragma once

#include <QColor>
#include <QWidget>

class QKeyEvent;

namespace vandrel {

class Stage;

// What every arcade game window shares with the launcher: the load guard,
// the options read once from the launcher's menu, full screen, and that
// closing the window (or its Exit button) ends the whole program.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(int gameIndex, QSize stageSize, QColor background, QWidget* parent = nullptr);

    // Runs the load: does nothing unless this game was just started and the
    // program is not shutting down. Returns whether the window loaded.
    bool load();
    bool isLoaded() const { return loaded_; }

    int gameIndex() const { return gameIndex_; }
    int skill() const { return skill_; }
    bool fullScreen() const { return fullScreen_; }
    Stage* stage() const { return stage_; }

    // Exit: closes the window, which ends the program. Any button with a Click signal.
    template <typename Button>
    void connectExit(Button* exitButton)
    {
        connect(exitButton, &Button::Click, this, &QWidget::close);
    }

    // The launcher's options as a game reads them at load (Medium and windowed
    // when there is no launcher).
    static int launcherSkill();
    // The pack's code of a game key (Esc 27, K 75, L 76, S 83, W 87), 0 for any other key.
    static int keyCode(const QKeyEvent* event);
    static bool launcherFullScreen();
    static bool launcherPenguin();

protected:
    // The game's own load, after the options were read.
    virtual void onLoad() = 0;
    // The window is closing: stop the game's loop before the program ends.
    virtual void onClosing() {}

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutStage();

    int gameIndex_;
    Stage* stage_;
    int skill_ = 1;
    bool fullScreen_ = false;
    bool loaded_ = false;
};

} // namespace vandrel
