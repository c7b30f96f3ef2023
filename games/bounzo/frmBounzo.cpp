/*
 * The Bounzo window lays out the court, the squares strip, the balls left, the score, the records
 * and the help panel on the stage, and drives a BounzoGame from loop_. Continue serves and starts
 * the loop, which calls frame() each tick. Each frame advances the game, has the CourtComposer
 * repaint the court picture by difference, and refreshes the strip, the score and the ball boxes.
 * squaresDrawn_ and ballsLeftDrawn_ keep those from redrawing what has not changed. The pause key
 * pauses and resumes, New Game mid-run ends the frame and then restarts, and closing stops the
 * loop.
 */
#include "frmBounzo.h"

#include "AppGlobals.h"
#include "BounzoSprites.h"
#include "EmbedSound.h"
#include "PictureBox.h"
#include "RecordPanel.h"
#include "SharedPictures.h"
#include "Stage.h"
#include "StageLabel.h"
#include "ctrl_SkinableButton.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace vandrel::bounzo {

namespace {

// Passed both to GameWindow and to the RecordPanel, so both refer to this game.
constexpr int kGameIndex = 3;
// Also the background of the squares strip and the ball boxes, so they merge into the window.
const QColor kWindowColour(0, 192, 192);
const QColor kHelpColour(255, 224, 192);
const QColor kCourtBorderColour(24, 28, 40);

// Where the court's picture lies on the stage: inside the border of the
// 339 x 341 box at (72, 72), so that the squares drawn one pixel into the
// strip above stand exactly over their columns.
constexpr QPoint kCourtOrigin(73, 73);
// Square i is drawn kPieceSize * i + 1 pixels into this strip, inside the border below it.
constexpr QRect kSquaresStrip(72, 54, 339, 18);

PictureBox* makePictureBox(Stage* stage, const QString& name, const QString& accessibleName, QRect place)
{
    auto* box = new PictureBox(stage);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    stage->place(box, place);
    return box;
}

} // namespace

const QString frmBounzo::kHelpText = QStringLiteral(
    "Bounzo is a ball game that you play against the computer. You control the light blue player and its grey ball. "
    "If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the "
    "ball. Computer loses a game if you paint all the required top squares in yellow, depending on a skill. Each "
    "square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush."
    "\r\n\r\n  Use the keys:\r\n   W-up    S-down    K-left     L-right     <ESC>-pause");

frmBounzo::frmBounzo(Random* random, QWidget* parent)
    : GameWindow(kGameIndex, QSize(640, 480), kWindowColour, parent),
      game_(random ? *random : ownRandom_, [](int slot) { PlaySlot(static_cast<unsigned char>(slot)); })
{
    setObjectName(QStringLiteral("frmBounzo"));
    setWindowTitle(QStringLiteral("Bounzo"));
    Stage* area = stage();

    picSquares_ = makePictureBox(area, QStringLiteral("picSquares"), QStringLiteral("Squares"), kSquaresStrip);

    auto* courtBorder = new QFrame(area);
    courtBorder->setAutoFillBackground(true);
    QPalette borderPalette = courtBorder->palette();
    borderPalette.setColor(QPalette::Window, kCourtBorderColour);
    courtBorder->setPalette(borderPalette);
    area->place(courtBorder, QRect(72, 72, 339, 341));
    picDisplay_ = makePictureBox(area, QStringLiteral("picDisplay"), QStringLiteral("Court"),
                                 QRect(kCourtOrigin, QSize(kCourtSize, kCourtSize)));
    picDisplay_->yieldTo(&loop_);
    // Strong focus lets the court take the keyboard, which continueClicked() gives it for the
    // paddle keys.
    picDisplay_->setFocusPolicy(Qt::StrongFocus);
    cmdCont_ = makeButton(area, QStringLiteral("cmdCont"), QStringLiteral("Continue"), {119, 151, 97, 24}, picDisplay_);

    const QFont titleFont = makeFont(QStringLiteral("Comic Sans MS"), 24, true);
    // The white title lies over a blue copy shifted by two pixels: its shadow.
    makeLabel(area, QStringLiteral("lblTitle(0)"), {496, 40, 145, 49}, Qt::blue, titleFont)
        ->setText(QStringLiteral("Bounzo"));
    makeLabel(area, QStringLiteral("lblTitle(1)"), {498, 42, 145, 49}, Qt::white, titleFont)
        ->setText(QStringLiteral("Bounzo"));

    cmdNewg_ = makeButton(area, QStringLiteral("cmdNewg"), QStringLiteral("New Game"), {488, 128, 129, 24});
    cmdExit_ = makeButton(area, QStringLiteral("cmdExit"), QStringLiteral("Exit"), {488, 152, 129, 24});
    cmdHelp_ = makeButton(area, QStringLiteral("cmdHelp"), QStringLiteral("Help"), {488, 176, 129, 24});

    const QFont small = makeFont(QStringLiteral("Tahoma"), 8.25, false);
    const QFont smallBold = makeFont(QStringLiteral("Tahoma"), 8.25, true);
    makeLabel(area, QStringLiteral("lblZero1"), {488, 264, 57, 17}, Qt::blue, smallBold)
        ->setText(QStringLiteral("Squares:"));
    lblSquares_ = makeLabel(area, QStringLiteral("lblSquares"), {544, 264, 121, 17}, Qt::blue, smallBold);
    // One row of boxes per side, 24 pixels apart: the computer's at y 304 and the player's at y
    // 336.
    for (int i = 0; i < kBallsPerSide; ++i) {
        lopte_[std::size_t(i)] = makePictureBox(area, QStringLiteral("lopte(%1)").arg(i),
                                                QStringLiteral("Computer's ball %1").arg(i + 1),
                                                {536 + 24 * i, 304, 18, 18});
        lopte2_[std::size_t(i)] = makePictureBox(area, QStringLiteral("lopte2(%1)").arg(i),
                                                 QStringLiteral("Your ball %1").arg(i + 1),
                                                 {536 + 24 * i, 336, 18, 18});
    }
    const QColor darkRed(64, 0, 0);
    makeLabel(area, QStringLiteral("lblZero2"), {488, 384, 41, 17}, darkRed, smallBold)
        ->setText(QStringLiteral("Score:"));
    lblScore_ = makeLabel(area, QStringLiteral("lblScore"), {536, 384, 121, 17}, darkRed, smallBold);
    lblPaused_ = makeLabel(area, QStringLiteral("lblPaused"), {488, 416, 137, 17}, Qt::red, smallBold,
                           Qt::AlignHCenter);
    lblPaused_->setText(QStringLiteral("Paused"));
    lblPaused_->hide();

    // Records take the stretch between the buttons and the squares' count.
    records_ = new RecordPanel(area, kGameIndex, {488, 208, 150, 42});
    records_->placeBestLine(nullptr, {488, 210, 150, 17}, darkRed);

    // The help panel lies over the court, above everything else.
    picHelp_ = new QFrame(area);
    picHelp_->setObjectName(QStringLiteral("picHelp"));
    picHelp_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picHelp_->setAutoFillBackground(true);
    QPalette helpPalette = picHelp_->palette();
    helpPalette.setColor(QPalette::Window, kHelpColour);
    picHelp_->setPalette(helpPalette);
    area->place(picHelp_, {105, 120, 273, 249});
    lblHelp_ = makeLabel(area, QStringLiteral("lblHelp"), {10, 43, 249, 201}, Qt::blue, small, Qt::AlignLeft, picHelp_);
    cmdOK_ = makeButton(area, QStringLiteral("cmdOK"), QStringLiteral("OK"), {222, 219, 45, 24}, picHelp_);
    picHelp_->hide();

    connect(cmdCont_, &ctrl_SkinableButton::Click, this, &frmBounzo::continueClicked);
    connect(cmdNewg_, &ctrl_SkinableButton::Click, this, &frmBounzo::newGameClicked);
    connectHelpPanel(cmdHelp_, picHelp_, cmdOK_);
    connectExit(cmdExit_);
}

const QImage& frmBounzo::court() const { return picDisplay_->image(); }
const QImage& frmBounzo::squaresStrip() const { return picSquares_->image(); }

// true gives the computer's boxes and false the player's; i runs from 0 to kBallsPerSide - 1.
const QImage& frmBounzo::ballsLeftPicture(bool computer, int i) const
{
    return (computer ? lopte_ : lopte2_)[std::size_t(i)]->image();
}

void frmBounzo::onLoad()
{
    // The skill is read before newGame(), so the required squares hold for the whole game.
    game_.setSkill(skill());
    composer_.setCourt(Pictures().picBounzoBck);
    // The strip and the ball boxes start in the window colour; showNewGame() then paints every
    // square and ball over them.
    QImage strip(kSquaresStrip.size(), QImage::Format_RGB32);
    strip.fill(kWindowColour);
    picSquares_->setImage(strip);
    QImage ballBox(18, 18, QImage::Format_RGB32);
    ballBox.fill(kWindowColour);
    for (PictureBox* box : lopte_)
        box->setImage(ballBox);
    for (PictureBox* box : lopte2_)
        box->setImage(ballBox);
    // Lines break at blanks only: word joiners keep "W-up" and "<ESC>-pause" whole.
    const QString helpText = QString(kHelpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblHelp_->setText(QString(helpText).replace(QStringLiteral("-"), QStringLiteral("\u2060-\u2060")));
    // The joiners only steer the wrapping; a screen reader gets the plain text.
    lblHelp_->setAccessibleName(helpText);
    game_.newGame();
    showNewGame();
}

void frmBounzo::onClosing()
{
    // closing_ makes any frame callback that still arrives return at once.
    game_.pause();
    closing_ = true;
    loop_.stop();
}

// Shows the idle screen of a new game: Continue with focus, Help, no help panel and no Paused
// label. It then draws the squares, score, balls and serve, and shows the best record for the
// skill.
void frmBounzo::showNewGame()
{
    cmdCont_->show();
    cmdCont_->setFocus();
    cmdHelp_->show();
    picHelp_->hide();
    lblPaused_->hide();
    // Everything is drawn afresh.
    squaresDrawn_.fill(-1);
    ballsLeftDrawn_.fill(-1);
    showSquares();
    showScore();
    showBallsLeft();
    drawServe();
    records_->dismiss();
    records_->showBest(skill());
}

// Only the region the composer returns is marked as changed on the court picture.
void frmBounzo::drawServe() { picDisplay_->markChanged(composer_.drawServe(picDisplay_->picture(), game_)); }

void frmBounzo::continueClicked()
{
    // Clicks during a run are ignored.
    if (game_.running())
        return;
    cmdHelp_->hide();
    records_->hideBest();
    // continuePlay() serves before drawServe(), so the picture shows the new serve places; the
    // court then gets focus for the paddle keys.
    game_.continuePlay();
    drawServe();
    cmdCont_->hide();
    picDisplay_->setFocus();
    runLoop();
}

void frmBounzo::newGameClicked()
{
    // When idle, requestNewGame() has already built the new game.
    if (!game_.requestNewGame()) {
        // The frame in progress has completed: the run ends here and the new game starts.
        loop_.finishFrameNow();
        game_.finishRun();
    }
    showNewGame();
}

void frmBounzo::runLoop()
{
    // Each tick of kFrameMs runs frame().
    loop_.start(kFrameMs, 1, [this](int) { frame(); });
}

void frmBounzo::frame()
{
    if (closing_)
        return;
    game_.frame();
    QImage& picture = picDisplay_->picture();
    // The winning frame stops at the top: its fires go over the picture already shown.
    picDisplay_->markChanged(game_.won() ? composer_.drawWinFires(picture, game_)
                                         : composer_.drawFrame(picture, game_));
    showSquares();
    showScore();
    showBallsLeft();
    // Continue is offered while the ball is dead and both sides still have balls.
    if (game_.continueOffered()) {
        cmdCont_->show();
        cmdCont_->setFocus();
    }
    // The loop runs only while the game does: a lost ball or a win stops it here.
    if (!game_.running())
        loop_.stop();
    // A finished game puts focus on New Game and hands its score to the records.
    if (game_.over()) {
        cmdNewg_->setFocus();
        Record result;
        result.result = game_.score();
        // Taking the computer's last ball wins as surely as the squares do.
        result.won = game_.won() || game_.computerBallsLeft() == 0;
        records_->gameEnded(skill(), result);
    }
}

// Paints only the squares whose state differs from squaresDrawn_ and marks just their places; the
// state indexes the empty, half and yellow pictures.
void frmBounzo::showSquares()
{
    const BounzoSprites& sprites = BounzoSprites::get();
    QImage& strip = picSquares_->picture();
    QPainter painter(&strip);
    for (int i = 0; i < kSquareCount; ++i) {
        const int state = game_.squares()[std::size_t(i)];
        if (squaresDrawn_[std::size_t(i)] == state)
            continue;
        // With a kPieceSize of 16, square 3 goes to x 49 in the strip.
        const QRect place(kPieceSize * i + 1, 0, kPieceSize, kPieceSize);
        painter.drawImage(place.topLeft(), sprites.square[std::size_t(state)]);
        picSquares_->markChanged(place);
        squaresDrawn_[std::size_t(i)] = state;
    }
    // The label reads painted over required, such as 4/10, and is set only when it changes.
    const QString count = QStringLiteral("%1/%2").arg(game_.paintedSquares()).arg(game_.requiredSquares());
    if (lblSquares_->text() != count)
        lblSquares_->setText(count);
}

void frmBounzo::showScore()
{
    const QString score = QString::number(game_.score());
    if (lblScore_->text() != score)
        lblScore_->setText(score);
}

void frmBounzo::showBallsLeft()
{
    // Side 0 is the computer, shown with ball picture 1, and side 1 the player, shown with picture
    // 0; a side is repainted only when its count changed.
    const BounzoSprites& sprites = BounzoSprites::get();
    const int left[2] = {game_.computerBallsLeft(), game_.playerBallsLeft()};
    for (int side = 0; side < 2; ++side) {
        if (ballsLeftDrawn_[std::size_t(side)] == left[side])
            continue;
        ballsLeftDrawn_[std::size_t(side)] = left[side];
        const auto& boxes = side == 0 ? lopte_ : lopte2_;
        const QImage& ball = sprites.ball[side == 0 ? 1 : 0];
        // With one ball left of three, boxes 0 and 1 show fire and box 2 the ball.
        for (int i = 0; i < kBallsPerSide; ++i) {
            // A fire for every ball lost, from the first box on.
            const bool lost = i < kBallsPerSide - left[side];
            PictureBox* box = boxes[std::size_t(i)];
            QImage& picture = box->picture();
            picture.fill(kWindowColour);
            QPainter(&picture).drawImage(1, 1, lost ? sprites.fire : ball);
            box->markAllChanged();
            box->setAccessibleDescription(lost ? QStringLiteral("lost") : QStringLiteral("in play"));
        }
    }
}

void frmBounzo::pauseKeyDown()
{
    // No pause or resume while a restart waits or Continue is on show, since there is then no run
    // to stop or take up.
    if (game_.restartPending() || !cmdCont_->isHidden())
        return;
    // A visible Paused label means a paused run: startRun() clears flashes and sets running before
    // the loop restarts.
    if (!lblPaused_->isHidden()) {
        lblPaused_->hide();
        game_.startRun();
        runLoop();
    } else if (game_.running()) {
        // Pausing ends the run and lets the loop finish its frame in progress.
        game_.pause();
        lblPaused_->show();
        loop_.finishFrameNow();
    }
}

void frmBounzo::pauseIfPlaying()
{
    // Acts only while running, so it can pause but never resume.
    if (game_.running())
        pauseKeyDown();
}

} // namespace vandrel::bounzo
