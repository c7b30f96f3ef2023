#include "frmZumpel.h"

#include "AppGlobals.h"
#include "EmbedSound.h"
#include "PictureBox.h"
#include "RecordPanel.h"
#include "SpriteStrip.h"
#include "Stage.h"
#include "StageLabel.h"
#include "Surfaces.h"
#include "ctrl_SkinableButton.h"

#include <QLabel>
#include <QPainter>
#include <QTime>

#include <cmath>

namespace vandrel::zumpel {

namespace {

constexpr int kGameIndex = 0;
const QColor kWindowColour(0, 192, 192);
const QColor kPlayfieldColour(192, 255, 255);
const QString kStartCaption = QStringLiteral("Start the Game");
const QString kNewGameCaption = QStringLiteral("New Game");

double secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }


} // namespace

const QString frmZumpel::kHelpText = QStringLiteral(
    "Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out "
    "fire.\r\n\r\nUse the keys:\r\n  W-up  S-down\r\n  K-left   L-right\r\n<ESC>-pause");

frmZumpel::frmZumpel(Random* random, QWidget* parent)
    : GameWindow(kGameIndex, QSize(640, 480), kWindowColour, parent),
      game_(random ? *random : ownRandom_, secondsSinceMidnight, [](int slot) { PlaySlot(static_cast<unsigned char>(slot)); })
{
    setObjectName(QStringLiteral("frmZumpel"));
    setWindowTitle(QStringLiteral("Zumpel"));
    Stage* area = stage();

    picDisplay_ = new PictureBox(area);
    picDisplay_->yieldTo(&loop_);
    picDisplay_->setDrawer([this](QImage& picture) { return composer_.composeChanges(picture, game_); });
    picDisplay_->setObjectName(QStringLiteral("picDisplay"));
    picDisplay_->setAccessibleName(QStringLiteral("Playfield"));
    picDisplay_->setFocusPolicy(Qt::StrongFocus);
    area->place(picDisplay_, QRect(0, 0, 480, 480));

    const QFont titleFont = makeFont(QStringLiteral("Comic Sans MS"), 20.25, true);
    // The blue title lies under a white copy shifted by two pixels: its shadow.
    QLabel* shadow = makeLabel(area, QStringLiteral("lblTitle(0)"), {496, 8, 145, 49}, Qt::blue, titleFont, {});
    QLabel* title = makeLabel(area, QStringLiteral("lblTitle(1)"), {498, 10, 145, 49}, Qt::white, titleFont, {});
    shadow->setText(QStringLiteral("Zumpel"));
    title->setText(QStringLiteral("Zumpel"));

    cmdNewg_ = makeButton(area, QStringLiteral("cmdNewg"), kStartCaption, QRect(504, 88, 113, 24));
    cmdExit_ = makeButton(area, QStringLiteral("cmdExit"), QStringLiteral("Exit"), QRect(504, 112, 113, 24));
    connect(cmdNewg_, &ctrl_SkinableButton::Click, this, &frmZumpel::newGameClicked);
    connectExit(cmdExit_);

    lblPaused_ = makeLabel(area, QStringLiteral("lblPaused"), {488, 152, 137, 17}, Qt::red,
                           makeFont(QStringLiteral("Tahoma"), 8.25, true), Qt::AlignHCenter);
    lblPaused_->setText(QStringLiteral("Paused"));
    lblPaused_->hide();
    lblHelp_ = makeLabel(area, QStringLiteral("lblHelp"), {488, 304, 145, 133}, Qt::blue,
                         makeFont(QStringLiteral("Tahoma"), 8.25, false), Qt::AlignLeft);
    lblTime_ = makeLabel(area, QStringLiteral("lblTime"), {496, 450, 137, 17}, QColor(64, 0, 0),
                         makeFont(QStringLiteral("Tahoma"), 9.75, true), Qt::AlignLeft);

    // Records take the empty stretch between "Paused" and the help.
    records_ = new RecordPanel(area, kGameIndex, {488, 184, 150, 42});
    records_->placeBestLine(nullptr, {488, 184, 150, 17}, QColor(64, 0, 0));
}

const QImage& frmZumpel::playfield() const { return picDisplay_->image(); }

void frmZumpel::onLoad()
{
    game_.setSkill(skill());
    game_.setPenguinEnabled(launcherPenguin());
    lblHelp_->setText(QString(kHelpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    background_ = MakeSurface(480, 480);
    background_.fill(kPlayfieldColour);
    composer_.setEmptyField(background_);
    resetBoard();
    cmdNewg_->setFocus();
}

void frmZumpel::onClosing()
{
    game_.setRunning(false);
    closing_ = true;
    loop_.stop();
}

void frmZumpel::resetBoard()
{
    game_.reset();
    showFreshBoard();
    records_->dismiss();
    records_->showBest(skill());
}

void frmZumpel::showFreshBoard()
{
    lblPaused_->hide();
    lblTime_->setText(QStringLiteral("0:0:0"));
    // Only the figure is shown until the game runs.
    QImage picture = background_;
    {
        QPainter painter(&picture);
        DrawSprite(painter, kFigureFacingLeft, kFigureStartX, kFigureStartY);
    }
    picDisplay_->setImage(picture);
    composer_.forget();
}

void frmZumpel::newGameClicked()
{
    if (cmdNewg_->Caption() == kNewGameCaption) {
        cmdNewg_->setCaption(kStartCaption);
        closing_ = false;
        game_.setRunning(false);
        loop_.stop();
        resetBoard();
        return;
    }
    if (game_.running())
        return;
    picDisplay_->setFocus();
    cmdNewg_->setCaption(kNewGameCaption);
    records_->hideBest();
    closing_ = false;
    // The start's one reset: the board of the Ready state is replaced once.
    game_.startRun();
    showFreshBoard();
    cmdNewg_->Refresh();
    runLoop();
}

void frmZumpel::runLoop()
{
    loop_.start(game_.stepTimeMs(), kSubSteps, [this](int n) { subStep(n); });
}

void frmZumpel::showClock()
{
    clockSeconds_ = game_.elapsedSeconds();
    const QString text = QString::fromStdString(formatClock(clockSeconds_));
    if (text != lblTime_->text())
        lblTime_->setText(text);
}

void frmZumpel::subStep(int n)
{
    if (closing_)
        return;
    if (n == 0) {
        game_.beginFrame();
        showClock();
    }
    game_.moveSubStep(n);
    // The picture of the last sub-step shows the pieces as they met, before
    // catching; the others are drawn when a paint shows them.
    if (n == kSubSteps - 1) {
        picDisplay_->drawNow();
        game_.endFrame();
    } else {
        picDisplay_->markOutdated();
    }
    // A won game, or a pause completing its frame, ends the loop with the frame.
    if (n == kSubSteps - 1 && !game_.running()) {
        loop_.stop();
        // Won: the next thing to press is New Game, once the time is kept.
        if (game_.won()) {
            cmdNewg_->setFocus();
            Record time;
            // The time the clock shows, with its tenths; a game across midnight counts on.
            const double seconds = clockSeconds_ < 0 ? clockSeconds_ + 24 * 3600 : clockSeconds_;
            time.result = qint64(std::floor(seconds * 10));
            records_->gameEnded(skill(), time);
        }
    }
}

void frmZumpel::pauseKeyDown()
{
    if (!lblPaused_->isHidden()) {
        lblPaused_->hide();
        game_.setRunning(true);
        runLoop();
    } else if (game_.running()) {
        game_.setRunning(false);
        lblPaused_->show();
        // The frame in progress completes at once, catching included. If it
        // caught the last food the game is over, not paused: nothing to resume.
        loop_.finishFrameNow();
        if (game_.won())
            lblPaused_->hide();
    }
}

void frmZumpel::pauseIfPlaying()
{
    if (game_.running())
        pauseKeyDown();
}

} // namespace vandrel::zumpel
