#pragma once

#include <QColor>
#include <QWidget>

class QKeyEvent;

namespace vandrel {

class Stage;

// What every arcade game window shares with the launcher: the load guard,
// the options read once from the launcher's menu, full screen, and that
// closing the window (or its Exit button) ends the whole program. It also
// routes the game keys to the game and tells it when the player has left the
// window (another window activated, minimised, hidden, the screen locked):
// the game then lets go of every held key and pauses as Esc pauses it.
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

    // Help shows the help panel over the game with the focus on its OK; OK
    // hides it and gives the focus back to Help, if Help is still shown.
    template <typename Button>
    void connectHelpPanel(Button* helpButton, QWidget* panel, Button* okButton)
    {
        connect(helpButton, &Button::Click, panel, [panel, okButton] {
            panel->show();
            panel->raise();
            okButton->setFocus();
        });
        connect(okButton, &Button::Click, panel, [panel, helpButton] {
            panel->hide();
            if (!helpButton->isHidden())
                helpButton->setFocus();
        });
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

    // K, L, W or S went down; a held key's auto-repeats come too.
    virtual void gameKeyDown(int /*key*/) {}
    // K, L, W or S was let go (never an auto-repeat's release).
    virtual void gameKeyUp(int /*key*/) {}
    // Esc went down; a held Esc's repeats are dropped, so it never pauses and resumes by turns.
    virtual void pauseKeyDown() {}
    // Any other key went down.
    virtual void otherKeyDown() {}
    // The player has left the window: the releases made elsewhere never
    // arrive, so every held key is let go.
    virtual void releaseHeldKeys() {}
    // The player has left the window: a game in play pauses exactly as Esc
    // pauses it; any other state is left as it is.
    virtual void pauseIfPlaying() {}

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutStage();
    void playerLeft();

    int gameIndex_;
    Stage* stage_;
    int skill_ = 1;
    bool fullScreen_ = false;
    bool loaded_ = false;
    bool closing_ = false;
};

} // namespace vandrel
