/*
 * Implements the shared game window. It reads the launcher's options at load, maps Qt keys to the
 * pack's codes and passes them to the game's virtual handlers, and pauses the game when the player
 * leaves the window. It also lays out the stage, unscaled when windowed and scaled and centred in
 * full screen. The hooks run in a set order: onLoad only after load() has read the options and set
 * loaded_, and onClosing before EndProgram.
 */
#include "GameWindow.h"

#include "AppGlobals.h"
#include "GameHost.h"
#include "GameKeys.h"
#include "Stage.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

namespace vandrel {

GameWindow::GameWindow(int gameIndex, QSize stageSize, QColor background, QWidget* parent)
    : QWidget(parent), gameIndex_(gameIndex), stage_(new Stage(stageSize, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    stage_->setObjectName(QStringLiteral("stage"));
    // Windowed, the window is exactly the stage's size; load() lifts these limits for full screen.
    setFixedSize(stageSize);
}

int GameWindow::launcherSkill()
{
    const GameHost* launcher = GameHost::current();
    // Without a launcher the skill is 1, the header's Medium.
    return launcher ? launcher->skill() : 1;
}

bool GameWindow::launcherFullScreen()
{
    const GameHost* launcher = GameHost::current();
    return launcher && launcher->fullScreenChecked();
}

bool GameWindow::launcherPenguin()
{
    const GameHost* launcher = GameHost::current();
    return !launcher || launcher->penguinChecked();
}

int GameWindow::keyCode(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: return kKeyEsc;
    case Qt::Key_K: return kKeyK;
    case Qt::Key_L: return kKeyL;
    case Qt::Key_W: return kKeyW;
    case Qt::Key_S: return kKeyS;
    default: return 0;
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = keyCode(event);
    if (key == kKeyEsc) {
        // Only the first press of a held Esc counts; its auto-repeats are swallowed and never
        // reach the base class.
        if (!event->isAutoRepeat())
            pauseKeyDown();
        return;
    }
    if (key != 0) {
        gameKeyDown(key);
        return;
    }
    // The base class ignores the event, so it goes on to the parent.
    otherKeyDown();
    QWidget::keyPressEvent(event);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event)
{
    const int key = keyCode(event);
    // A held key repeats as release-press pairs; only the real release lets go.
    if (key == 0 || key == kKeyEsc || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    gameKeyUp(key);
}

void GameWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Checked after the base class has handled the event, so isActiveWindow and isMinimized
    // already show the new state.
    if ((event->type() == QEvent::ActivationChange && !isActiveWindow())
        || (event->type() == QEvent::WindowStateChange && isMinimized()))
        playerLeft();
}

void GameWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    playerLeft();
}

void GameWindow::playerLeft()
{
    // Before load there is nothing to pause, and the hide and deactivation that come with closing
    // must not pause the game either.
    if (!loaded_ || closing_)
        return;
    releaseHeldKeys();
    pauseIfPlaying();
}

bool GameWindow::load()
{
    // Only the game just started loads: with RunningGame 2 and gameIndex_ 1 this returns false
    // without reading any option.
    if (RunningGame != gameIndex_ || ShuttingDown)
        return false;
    skill_ = launcherSkill();
    fullScreen_ = launcherFullScreen();
    if (fullScreen_) {
        // The desktop's display mode is never touched: the window covers the
        // screen and the stage is scaled up to fill it, aspect kept.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowFlag(Qt::FramelessWindowHint, true);
        setWindowState(Qt::WindowFullScreen);
        // Without a window manager to honour the full-screen state, cover the screen ourselves.
        if (const QScreen* screen = this->screen())
            setGeometry(screen->geometry());
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setWindowState(Qt::WindowNoState);
    }
    // Set before onLoad, so playerLeft already reaches the game's hooks during the game's own
    // load.
    loaded_ = true;
    onLoad();
    return true;
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // Set first, so the hide that follows the close no longer calls releaseHeldKeys or
    // pauseIfPlaying.
    closing_ = true;
    onClosing();
    event->accept();
    EndProgram();
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutStage();
}

void GameWindow::layoutStage()
{
    const QSize logical = stage_->logicalSize();
    if (!fullScreen_) {
        // Windowed, the stage sits unscaled in the corner of a window of its own size.
        stage_->setScale(1.0);
        stage_->move(0, 0);
        return;
    }
    // The smaller ratio keeps the aspect: a 640x480 stage on 1920x1080 gets min(3, 2.25) = 2.25
    // and is centred in the spare width.
    const double scale = std::min(double(width()) / logical.width(), double(height()) / logical.height());
    stage_->setScale(scale);
    stage_->move((width() - stage_->width()) / 2, (height() - stage_->height()) / 2);
}

} // namespace vandrel
