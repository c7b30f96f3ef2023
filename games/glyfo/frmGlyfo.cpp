/*
 * Glyfo window: builds the controls, passes button presses, keys and frame ticks to GlyfoGame, and
 * mirrors the game in the labels, the button caption, the record panel and the frame loop. Each
 * handler changes the game first and then calls followGame(). followGame() updates the labels and
 * the paused note, starts or stops loop_, and reports a finished game to the record panel once.
 * The playfield is drawn through the composer: frame() stages the state and marks the picture
 * outdated, and the picture box's drawer draws the last staged state when it paints.
 */
#include "frmGlyfo.h"

#include "EmbedSound.h"
#include "GlyfoPictures.h"
#include "PictureBox.h"
#include "RecordPanel.h"
#include "Rounding.h"
#include "SharedPictures.h"
#include "Stage.h"
#include "StageLabel.h"
#include "ctrl_SkinableButton.h"

#include <QLabel>
#include <QScreen>

namespace vandrel::glyfo {

namespace {

constexpr int kGameIndex = 1;
const QColor kWindowColour(0, 192, 192);
const QColor kDarkGrey(64, 64, 64);
const QColor kOrangeBrown(192, 96, 0);
const QString kStartCaption = QStringLiteral("Start the Game");
const QString kNewGameCaption = QStringLiteral("New Game");

// The layout is given in twips.
QRect twips(int left, int top, int width, int height)
{
    // Each value is converted and rounded on its own.
    return {twipsToPixelsRounded(left), twipsToPixelsRounded(top), twipsToPixelsRounded(width),
            twipsToPixelsRounded(height)};
}


} // namespace

const QString frmGlyfo::kHelpText = QStringLiteral(
    "Use the keys K for left and L for right, <ESC> for pause. Collect the exact sequence of letters, avoid the food. "
    "If you collect the digits you get points. If you collect a wrong letter you lose points and you'll have to "
    "collect the same sequence again. When a sequence is collected you get bonus.");

frmGlyfo::frmGlyfo(Random* random, QWidget* parent)
    : GameWindow(kGameIndex, QSize(640, 480), kWindowColour, parent),
      game_(random ? *random : ownRandom_, [](int slot) { PlaySlot(static_cast<unsigned char>(slot)); })
{
    setObjectName(QStringLiteral("frmGlyfo"));
    setWindowTitle(QStringLiteral("Glyfo"));
    Stage* area = stage();

    picDisplay_ = new PictureBox(area);
    picDisplay_->yieldTo(&loop_);
    // Frames come about twice a refresh: only the state a paint shows is drawn.
    picDisplay_->setDrawer([this](QImage& picture) { return composer_.drawStaged(picture); });
    picDisplay_->setObjectName(QStringLiteral("picDisplay"));
    picDisplay_->setAccessibleName(QStringLiteral("Playfield"));
    // Lets the playfield take keyboard focus, which newGameClicked() gives it so that the K, L and
    // Esc keys reach the game.
    picDisplay_->setFocusPolicy(Qt::StrongFocus);
    area->place(picDisplay_, twips(0, 0, 7200, 7200));

    // The blue title lies under a white copy shifted by two pixels: its shadow.
    const QFont titleFont = makeFont(QStringLiteral("Comic Sans MS"), 24, true);
    for (int i = 0; i < 2; ++i) {
        // The second, white label is placed 30 twips right and 30 down from the blue one.
        QLabel* title = makeLabel(area, QStringLiteral("lblTitle(%1)").arg(i), twips(7560 + 30 * i, 120 + 30 * i, 1800, 735),
                                  i == 0 ? Qt::blue : Qt::white, titleFont);
        title->setText(QStringLiteral("Glyfo"));
    }

    cmdNewg_ = makeButton(area, QStringLiteral("cmdNewg"), kStartCaption, twips(7500, 1560, 1695, 360));
    cmdExit_ = makeButton(area, QStringLiteral("cmdExit"), QStringLiteral("Exit"), twips(7500, 1920, 1695, 360));
    connect(cmdNewg_, &ctrl_SkinableButton::Click, this, &frmGlyfo::newGameClicked);
    connectExit(cmdExit_);

    const QFont bold = makeFont(QStringLiteral("Tahoma"), 8.25, true);
    makeLabel(area, QStringLiteral("lblZero1"), twips(7320, 2520, 960, 255), kDarkGrey, bold)
        ->setText(QStringLiteral("Sequence:"));
    lblSequence_ = makeLabel(area, QStringLiteral("lblSequence"), twips(8280, 2520, 1230, 255), Qt::black, bold);
    makeLabel(area, QStringLiteral("lblZero2"), twips(7320, 2880, 720, 255), kOrangeBrown, bold)
        ->setText(QStringLiteral("Score:"));
    lblScore_ = makeLabel(area, QStringLiteral("lblScore"), twips(8040, 2880, 1470, 255), kOrangeBrown, bold);
    lblHelp_ = makeLabel(area, QStringLiteral("lblHelp"), twips(7320, 3840, 2100, 2775), Qt::blue,
                         makeFont(QStringLiteral("Tahoma"), 8.25, false));
    lblHelp_->setText(kHelpText);
    lblPaused_ = makeLabel(area, QStringLiteral("lblPaused"), twips(7320, 6360, 2055, 255), Qt::red, bold,
                           Qt::AlignHCenter);
    lblPaused_->setText(QStringLiteral("Paused"));
    lblPaused_->hide();

    // Records take the gap between the score and the help.
    records_ = new RecordPanel(area, kGameIndex, {488, 212, 150, 42});
    records_->placeBestLine(nullptr, {488, 214, 150, 17}, kOrangeBrown);
}

const QImage& frmGlyfo::playfield() { return picDisplay_->drawnImage(); }

void frmGlyfo::onLoad()
{
    // The window is centred on its screen only when it is not full screen.
    if (!fullScreen())
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    // The skill is set before load(), so the first start() takes its object count from it.
    game_.setSkill(skill());
    // The background must be set before showIdle(), whose composeAll() paints over it.
    composer_.setBackground(BuildPlayfieldBackground(Pictures().picSky, Pictures().picGround));
    game_.load();
    showIdle();
    cmdNewg_->setFocus();
}

void frmGlyfo::onClosing() { loop_.stop(); }

// The empty sky with the figure, a fresh sequence and score 0.
void frmGlyfo::showIdle()
{
    cmdNewg_->setCaption(kStartCaption);
    // The idle view is drawn afresh as a whole and then marked changed in full, not left to the
    // staged drawer.
    composer_.composeAll(picDisplay_->picture(), game_);
    picDisplay_->markAllChanged();
    records_->dismiss();
    records_->showBest(skill());
    followGame();
}

void frmGlyfo::newGameClicked()
{
    game_.pressNewGame();
    // A press during a game clears inGame(); the window then returns to the idle view.
    if (!game_.inGame()) {
        showIdle();
        return;
    }
    cmdNewg_->setCaption(kNewGameCaption);
    cmdNewg_->Refresh();
    picDisplay_->setFocus();
    records_->hideBest();
    // Cleared for each new game, so that game's end is reported once.
    endKept_ = false;
    followGame();
}

void frmGlyfo::followGame()
{
    const QString sequence = QString::fromStdString(game_.sequenceLabel());
    // Each label is set only when its text changed, so frames with no change leave it alone.
    if (lblSequence_->text() != sequence)
        lblSequence_->setText(sequence);
    const QString score = QString::fromStdString(game_.scoreLabel());
    if (lblScore_->text() != score)
        lblScore_->setText(score);
    lblPaused_->setVisible(game_.paused());
    // loop_ follows running(): it starts for a game in play and stops on pause or game over.
    if (game_.running() && !loop_.isRunning())
        loop_.start(kFrameTimeMs, 1, [this](int) { frame(); });
    else if (!game_.running() && loop_.isRunning())
        loop_.stop();
    // over() stays set after a game ends until the next game sets up its objects. endKept_ keeps
    // the later calls from reporting the same score again.
    if (game_.over() && !game_.running() && !endKept_) {
        endKept_ = true;
        Record score;
        score.result = game_.board().score;
        records_->gameEnded(skill(), score);
    }
}

void frmGlyfo::frame()
{
    // The picture shows each object where it stood as the frame began; then it falls
    // and the catch check runs.
    composer_.stage(game_);
    game_.frame();
    // The drawing itself waits for the paint, which draws only the last staged state.
    picDisplay_->markOutdated();
    followGame();
}

void frmGlyfo::passKey(int key)
{
    // Every key goes to the game, which decides what it does; followGame() then shows the result.
    game_.keyDown(key);
    followGame();
}

void frmGlyfo::pauseIfPlaying()
{
    // Esc resumes a paused game, so only a running one is sent it.
    if (game_.running())
        pauseKeyDown();
}

} // namespace vandrel::glyfo
