#include "frmTumbla.h"

#include "EmbedSound.h"
#include "PictureBox.h"
#include "RecordPanel.h"
#include "Stage.h"
#include "StageLabel.h"
#include "ctrl_SkinableButton.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vandrel::tumbla {

// A picture box with the sunken two-pixel border of its time: the court's
// frame and the help panel. Its content, if any, fills the inside.
class SunkenPanel : public QWidget {
public:
    SunkenPanel(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

    void setContent(QWidget* content)
    {
        content_ = content;
        layoutContent();
    }

    // The border in pixels at the stage's scale; children are placed inside it.
    int border() const { return std::max(1, int(std::lround(kBorder * Stage::scaleOf(this)))); }

    static constexpr int kBorder = 2;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int t = border();
        const int outer = t / 2;
        const QRect all = rect();
        painter.fillRect(all, fill_);
        // Outer ring: shadow above and left, light below and right; inner ring darker and paler.
        auto ring = [&](const QRect& r, int width, const QColor& topLeft, const QColor& bottomRight) {
            painter.fillRect(r.left(), r.top(), r.width(), width, topLeft);
            painter.fillRect(r.left(), r.top(), width, r.height(), topLeft);
            painter.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, bottomRight);
            painter.fillRect(r.right() - width + 1, r.top() + width, width, r.height() - width, bottomRight);
        };
        ring(all, outer, QColor(128, 128, 128), Qt::white);
        ring(all.adjusted(outer, outer, -outer, -outer), t - outer, QColor(64, 64, 64), QColor(212, 208, 200));
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        layoutContent();
    }

private:
    void layoutContent()
    {
        if (!content_)
            return;
        const int t = border();
        content_->setGeometry(rect().adjusted(t, t, -t, -t));
    }

    QColor fill_;
    QWidget* content_ = nullptr;
};

// A label that wraps its lines at blanks only, as the labels of the pack's
// time did: "<ESC>-pause" stays in one piece. Blanks that start a line are kept.
class BlankWrappedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        const QFontMetrics metrics(font());
        const int width = contentsRect().width();
        int y = contentsRect().top() + metrics.ascent();
        auto drawLine = [&](const QString& line) {
            painter.drawText(contentsRect().left(), y, line);
            y += metrics.lineSpacing();
        };
        for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
            QString line;
            int start = 0;
            // Each word carries the blanks before it; a word that does not fit starts a new line.
            while (start < paragraph.size()) {
                int end = start;
                while (end < paragraph.size() && paragraph[end] == QLatin1Char(' '))
                    ++end;
                while (end < paragraph.size() && paragraph[end] != QLatin1Char(' '))
                    ++end;
                const QString word = paragraph.mid(start, end - start);
                if (!line.isEmpty() && metrics.horizontalAdvance(line + word) > width) {
                    drawLine(line);
                    line = word.trimmed();
                } else {
                    line += word;
                }
                start = end;
            }
            drawLine(line);
        }
    }
};

namespace {

constexpr int kGameIndex = 2;
const QColor kWindowColour(0, 192, 192);
const QColor kHelpColour(255, 224, 192);
const QColor kScoreColour(64, 0, 0);
const QString kStartCaption = QStringLiteral("Start the Game");
const QString kNewGameCaption = QStringLiteral("New Game");

} // namespace

const QString frmTumbla::kHelpText = QStringLiteral(
    "Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order "
    "to see the incoming squares and you have the obstacles. If you push a flower on a present you can collect a "
    "bag.\r\n\r\n  Use the keys:\r\n   W-up   S-down   K-left   L-right   <ESC>-pause");

frmTumbla::frmTumbla(Random* random, QWidget* parent)
    : GameWindow(kGameIndex, QSize(640, 480), kWindowColour, parent),
      game_(random ? *random : ownRandom_, [](int slot) { PlaySlot(static_cast<unsigned char>(slot)); })
{
    setObjectName(QStringLiteral("frmTumbla"));
    setWindowTitle(QStringLiteral("Tumbla"));
    Stage* area = stage();

    auto* courtFrame = new SunkenPanel(Qt::black, area);
    area->place(courtFrame, QRect(64, 64, 340, 341));
    picDisplay_ = new PictureBox(courtFrame);
    picDisplay_->yieldTo(&loop_);
    picDisplay_->setObjectName(QStringLiteral("picDisplay"));
    picDisplay_->setAccessibleName(QStringLiteral("Court"));
    picDisplay_->setFocusPolicy(Qt::StrongFocus);
    courtFrame->setContent(picDisplay_);

    const QFont titleFont = makeFont(QStringLiteral("Comic Sans MS"), 27.75, true);
    // The blue title lies under a white copy shifted by two pixels: its shadow.
    QLabel* shadow = makeLabel(area, QStringLiteral("lblTitle(0)"), {504, 40, 145, 49}, Qt::blue, titleFont);
    QLabel* title = makeLabel(area, QStringLiteral("lblTitle(1)"), {506, 42, 145, 49}, Qt::white, titleFont);
    shadow->setText(QStringLiteral("Tumbla"));
    title->setText(QStringLiteral("Tumbla"));

    cmdNewg_ = makeButton(area, QStringLiteral("cmdNewg"), kStartCaption, {488, 120, 129, 24});
    cmdExit_ = makeButton(area, QStringLiteral("cmdExit"), QStringLiteral("Exit"), {488, 144, 129, 24});
    cmdHelp_ = makeButton(area, QStringLiteral("cmdHelp"), QStringLiteral("Help"), {488, 168, 129, 24});
    connect(cmdNewg_, &ctrl_SkinableButton::Click, this, &frmTumbla::newGameClicked);
    connectExit(cmdExit_);

    const QFont tahomaBold = makeFont(QStringLiteral("Tahoma"), 8.25, true);
    lblPaused_ = makeLabel(area, QStringLiteral("lblPaused"), {488, 248, 137, 17}, Qt::red, tahomaBold,
                           Qt::AlignHCenter);
    lblPaused_->setText(QStringLiteral("Paused"));
    lblPaused_->hide();
    QLabel* scoreCaption = makeLabel(area, QStringLiteral("lblZero1"), {488, 376, 41, 17}, kScoreColour,
                                     tahomaBold, Qt::AlignLeft);
    scoreCaption->setText(QStringLiteral("Score:"));
    lblScore_ = makeLabel(area, QStringLiteral("lblScore"), {536, 376, 121, 17}, kScoreColour, tahomaBold,
                          Qt::AlignLeft);
    lblScore_->setText(QStringLiteral("0"));

    // Records take the stretch between "Paused" and the score.
    records_ = new RecordPanel(area, kGameIndex, {488, 280, 150, 42});
    records_->placeBestLine(nullptr, {488, 282, 150, 17}, kScoreColour);

    // The help panel lies over the court; its children are placed inside its border.
    picHelp_ = new SunkenPanel(kHelpColour, area);
    picHelp_->setObjectName(QStringLiteral("picHelp"));
    area->place(picHelp_, QRect(97, 120, 275, 233));
    constexpr int b = SunkenPanel::kBorder;
    lblHelp_ = styleLabel(new BlankWrappedLabel(picHelp_), area, QStringLiteral("lblHelp"), {b + 16, b + 62, 233, 185},
                          Qt::blue, makeFont(QStringLiteral("Tahoma"), 8.25, false));
    cmdOK_ = makeButton(area, QStringLiteral("cmdOK"), QStringLiteral("OK"), {b + 224, b + 204, 45, 24}, picHelp_);
    picHelp_->hide();
    connectHelpPanel(cmdHelp_, picHelp_, cmdOK_);
}

const QImage& frmTumbla::court() const { return picDisplay_->image(); }

void frmTumbla::onLoad()
{
    const QImage emptyCourt = EmptyCourt();
    painter_.emplace(emptyCourt, CourtSprites::shared());
    picDisplay_->setImage(emptyCourt);
    game_.setSkill(skill());
    game_.setRunning(false);
    lblHelp_->setText(QString(kHelpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    resetBoard();
    cmdNewg_->setFocus();
}

void frmTumbla::onClosing()
{
    game_.setRunning(false);
    loop_.stop();
}

void frmTumbla::resetBoard()
{
    game_.reset();
    lblPaused_->hide();
    cmdHelp_->show();
    picHelp_->hide();
    showScore();
    // The court is cleared: everything is drawn afresh, the figure alone on it.
    painter_->forget();
    drawCourt();
    records_->dismiss();
    records_->showBest(skill());
}

void frmTumbla::newGameClicked()
{
    picHelp_->hide();
    if (cmdNewg_->Caption() == kNewGameCaption) {
        cmdNewg_->setCaption(kStartCaption);
        game_.setRunning(false);
        loop_.stop();
        resetBoard();
        return;
    }
    if (game_.running())
        return;
    // The game begins on the board the last reset made.
    cmdNewg_->setCaption(kNewGameCaption);
    picDisplay_->setFocus();
    cmdHelp_->hide();
    records_->hideBest();
    game_.setRunning(true);
    cmdNewg_->Refresh();
    runLoop();
}

void frmTumbla::runLoop()
{
    loop_.start(game_.frameTimeMs(), 1, [this](int) { frame(); });
}

void frmTumbla::drawCourt()
{
    const QRegion changed = painter_->composeChanges(picDisplay_->picture(), game_.court());
    if (!changed.isEmpty())
        picDisplay_->markChanged(changed);
}

void frmTumbla::showScore()
{
    const QString text = QString::number(game_.score());
    if (text != lblScore_->text())
        lblScore_->setText(text);
}

void frmTumbla::frame()
{
    game_.frame();
    drawCourt();
    showScore();
    // The square on the ground ends the game, and the loop with this frame.
    if (!game_.running()) {
        loop_.stop();
        cmdNewg_->setFocus();
        Record score;
        score.result = game_.score();
        records_->gameEnded(skill(), score);
    }
}

void frmTumbla::pauseKeyDown()
{
    if (cmdNewg_->Caption() != kNewGameCaption)
        return;
    if (!lblPaused_->isHidden()) {
        lblPaused_->hide();
        game_.setRunning(true);
        runLoop();
    } else if (game_.running()) {
        game_.setRunning(false);
        lblPaused_->show();
        // Like every pause, the frame in progress completes; a frame being a
        // single step, between two frames that runs nothing.
        loop_.finishFrameNow();
    }
}

void frmTumbla::pauseIfPlaying()
{
    if (game_.running())
        pauseKeyDown();
}

} // namespace vandrel::tumbla
