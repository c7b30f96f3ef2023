/*
 * Builds the Driving window and keeps it in step with DrivingGame. The constructor lays out the
 * status line, the menu and the game-over panel, all placed in twips over a full-screen picture
 * box. onLoad must run before play: it creates the RoadPainter, whose pictures the game-over panel
 * and the box's drawer need, and then starts a new game. Each frame-loop step advances the game
 * and tells the box how far the road scrolled. The box later calls drawView, which lets the
 * painter slide its buffer and redraw only what changed. showPhase runs after every step, key and
 * click, and brings panels, captions and the loop in line with the game's phase.
 */
#include "frmDriving.h"

#include "EmbedSound.h"
#include "GameSpeed.h"
#include "LauncherSettings.h"
#include "PictureBox.h"
#include "RecordPanel.h"
#include "Rounding.h"
#include "SpeedScrollBar.h"
#include "Stage.h"
#include "StageLabel.h"
#include "Surfaces.h"
#include "ctrl_SkinableButton.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <array>

namespace vandrel::driving {

namespace {

// Passed both to GameWindow and to the record panel.
constexpr int kGameIndex = 4;
const QColor kGrass(204, 255, 204);
const QString kStartCaption = QStringLiteral("Start the Game");
const QString kNewGameCaption = QStringLiteral("New Game");
// The settings key that readSpeedSetting reads and saveClicked writes. It holds the stored
// scroll-bar value, not the shown speed.
const QString kSpeedKey = QStringLiteral("Speed");

// A place given in twips, in stage pixels.
QRect twips(int x, int y, int width, int height)
{
    // Both edges are rounded and the size is taken from them, so two places that share an edge in
    // twips also share it in pixels.
    const int left = twipsToPixelsRounded(x);
    const int top = twipsToPixelsRounded(y);
    return QRect(left, top, twipsToPixelsRounded(x + width) - left, twipsToPixelsRounded(y + height) - top);
}


QFont comic(double points, bool bold = true) { return makeFont(QStringLiteral("Comic Sans MS"), points, bold); }

QWidget* makePanel(Stage* stage, QWidget* parent, const QString& name, const QRect& place, QColor background)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    // With autofill on, the palette's Window colour fills the panel as a solid background.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    panel->setPalette(palette);
    stage->place(panel, place);
    return panel;
}

// A transparent label; its place is relative to its panel. Without a size it
// takes what its text needs.
QLabel* makeLabel(Stage* stage, QWidget* parent, const QString& name, const QString& text, QPoint at, QColor colour,
                  const QFont& font, QSize size = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The font is set before sizeHint is asked for, so the hint measures the text in this font.
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!size.isValid())
        size = label->sizeHint();
    stage->place(label, QRect(at, size));
    return label;
}

// A straight black line one pixel high.
class Line : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Fills its whole rectangle; the one-pixel height comes from where it is placed.
        painter.fillRect(rect(), Qt::black);
    }
};


} // namespace

// The text holds both "\r\n" and lone "\r" breaks; showNewGame turns each of them into "\n" before
// showing it.
const QString frmDriving::kHelpText = QStringLiteral(
    "Drive a car on unlimited road without opponent cars. Collect the bags and recovery tools, avoid the bombs and "
    "rabbits.\r\nKeyboard keys are:\r\n     W accelerate         S deaccelerate        <ESC> toggle this menu\r     K "
    "left                       L right\r");

// ownDice_ records that the window seeds its own source. ownRandom_ is declared before game_, so
// it already exists when game_ is given a reference to it. The sound callback narrows the slot to
// unsigned char for PlaySlot.
frmDriving::frmDriving(std::unique_ptr<LauncherSettings> settings, Random* random, QWidget* parent)
    : GameWindow(kGameIndex, QSize(kScreenWidth, kScreenHeight), kGrass, parent),
      ownDice_(random == nullptr),
      game_(random ? *random : ownRandom_, [](int slot) { PlaySlot(static_cast<unsigned char>(slot)); }),
      settings_(settings ? std::move(settings) : std::make_unique<LauncherSettings>())
{
    setObjectName(QStringLiteral("frmDriving"));
    setWindowTitle(QStringLiteral("Driving"));

    picDisplay_ = new PictureBox(stage());
    picDisplay_->yieldTo(&loop_);
    picDisplay_->setObjectName(QStringLiteral("picDisplay"));
    picDisplay_->setAccessibleName(QStringLiteral("Road"));
    // Strong focus lets the road box take the game keys once startClicked focuses it.
    picDisplay_->setFocusPolicy(Qt::StrongFocus);
    stage()->place(picDisplay_, QRect(0, 0, kScreenWidth, kScreenHeight));

    // The panels are created after the picture box on the same stage, so they stack above it.
    buildStatusPanel();
    buildMenuPanel();
    buildGameOverPanel();
}

frmDriving::~frmDriving() = default;

void frmDriving::buildStatusPanel()
{
    picStatus_ =
        makePanel(stage(), stage(), QStringLiteral("picStatus"), twips(120, 120, 3255, 315), QColor(192, 255, 255));
    lblStatus_ = makeLabel(stage(), picStatus_, QStringLiteral("lblStatus"), QString(), QPoint(0, 0), QColor(0, 0, 255),
                           comic(9), picStatus_->size());
    lblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Stays hidden until showNewGame shows it.
    picStatus_->hide();
}

void frmDriving::buildMenuPanel()
{
    picHelp_ =
        makePanel(stage(), stage(), QStringLiteral("picHelp"), twips(3240, 2400, 5475, 3495), QColor(128, 255, 255));
    // The white title lies on a blue copy shifted by two pixels: its shadow.
    makeLabel(stage(), picHelp_, QStringLiteral("lblTitle(1)"), QStringLiteral("Driving"),
              twips(225, 105, 0, 0).topLeft(), QColor(0, 0, 255), comic(24));
    makeLabel(stage(), picHelp_, QStringLiteral("lblTitle(2)"), QStringLiteral("Driving"),
              twips(255, 135, 0, 0).topLeft(), Qt::white, comic(24));

    Stage* area = stage();
    cmdStart_ = makeButton(area, QStringLiteral("cmdStart"), kStartCaption, twips(3120, 120, 2175, 360), picHelp_);
    cmdExit_ =
        makeButton(area, QStringLiteral("cmdExit"), QStringLiteral("Exit"), twips(3120, 480, 2175, 360), picHelp_);
    connect(cmdStart_, &ctrl_SkinableButton::Click, this, &frmDriving::startClicked);
    connectExit(cmdExit_);

    // A fixed size is given so the help text word-wraps inside the box rather than growing the
    // label.
    const QRect helpPlace = twips(120, 1280, 5175, 1455);
    lblHelp_ = makeLabel(stage(), picHelp_, QStringLiteral("lblHelp"), QString(), helpPlace.topLeft(),
                         QColor(0, 0, 255), comic(8.25, false), helpPlace.size());
    lblHelp_->setWordWrap(true);

    makeLabel(stage(), picHelp_, QStringLiteral("lblZero1"), QStringLiteral("GAME SPEED:"),
              twips(240, 2890, 0, 0).topLeft(), Qt::black, comic(9));
    // The speed box: a small yellow box between the caption and the scroll bar.
    const QRect speedBox = twips(1560, 2890, 345, 255);
    auto* picGameSpeed = makePanel(stage(), picHelp_, QStringLiteral("picGameSpeed"), speedBox, QColor(255, 255, 192));
    lblGameSpeed_ = makeLabel(stage(), picGameSpeed, QStringLiteral("lblGameSpeed"), QString(), QPoint(0, 0), Qt::black,
                              makeFont(QStringLiteral("Arial"), 8.25, true), speedBox.size());
    lblGameSpeed_->setAlignment(Qt::AlignCenter);
    // Read as the speed it shows; its accessible description says what the number is.
    lblGameSpeed_->setAccessibleDescription(QStringLiteral("Game speed"));

    vScrollbar_ = new SpeedScrollBar(picHelp_);
    vScrollbar_->setObjectName(QStringLiteral("VScrollbar"));
    vScrollbar_->setAccessibleName(QStringLiteral("Game speed"));
    // The value is set before valueChanged is connected, so no speedChanged runs here.
    // readSpeedSetting later calls it explicitly.
    vScrollbar_->setRange(kSpeedValueMin, kSpeedValueMax);
    vScrollbar_->setValue(kDefaultSpeedValue);
    // Tab reaches the bar and the arrow keys change the speed; a click leaves the focus alone.
    vScrollbar_->setFocusPolicy(Qt::TabFocus);
    area->place(vScrollbar_, twips(1920, 2890, 255, 255));
    connect(vScrollbar_, &QScrollBar::valueChanged, this, &frmDriving::speedChanged);

    cmdSave_ = new QPushButton(QStringLiteral("Save"), picHelp_);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdSave_->setFont(makeFont(QStringLiteral("Arial"), 8.25, true));
    cmdSave_->setFocusPolicy(Qt::TabFocus);
    // With autoDefault, Enter presses Save while it has focus.
    cmdSave_->setAutoDefault(true);
    area->place(cmdSave_, twips(2160, 2890, 615, 255));
    connect(cmdSave_, &QPushButton::clicked, this, &frmDriving::saveClicked);
    picHelp_->hide();
}

void frmDriving::buildGameOverPanel()
{
    // Takes the same place as the menu panel. showPhase shows the menu only in Ready or Paused and
    // this panel only in Over, so the two are never visible together.
    picGameOver_ = makePanel(stage(), stage(), QStringLiteral("picGameOver"), twips(3240, 2400, 5475, 3495),
                             QColor(255, 255, 192));
    QWidget* panel = picGameOver_;
    const QColor darkBlue(0, 0, 192);
    const auto at = [](int x, int y) { return twips(x, y, 0, 0).topLeft(); };
    // Value labels get room for long numbers.
    const QSize valueSize(150, 20);
    makeLabel(stage(), panel, QStringLiteral("lblZero2(0)"), QStringLiteral("GAME OVER, DAMAGE 100%"), at(1200, 240),
              QColor(192, 0, 0), comic(11.25));
    makeLabel(stage(), panel, QStringLiteral("lblZero3"), QStringLiteral("ROAD SCORE"), at(360, 840), Qt::black,
              comic(9));
    // The placeholder texts here are replaced by showFinalScores when a game ends.
    lblRoadScore_ = makeLabel(stage(), panel, QStringLiteral("lblRoadScore"), QStringLiteral("ROAD SCORE"),
                              at(3000, 840), darkBlue, comic(9), valueSize);

    // The picture is set in onLoad, once the painter has loaded it; onLoad finds this label by its
    // object name.
    auto* imgMoney = new QLabel(panel);
    imgMoney->setObjectName(QStringLiteral("imgMoney"));
    imgMoney->setAccessibleName(QStringLiteral("Money bags"));
    imgMoney->setScaledContents(true);
    stage()->place(imgMoney, QRect(at(360, 1200), QSize(kCell, kCell)));
    lblMoneyCount_ = makeLabel(stage(), panel, QStringLiteral("lblMoneyCount"), QStringLiteral("AMOUNT"),
                               at(1080, 1440), Qt::black, comic(9), valueSize);
    lblMoneyScore_ = makeLabel(stage(), panel, QStringLiteral("lblMoneyScore"), QStringLiteral("AMOUNT"),
                               at(3000, 1440), darkBlue, comic(9), valueSize);

    auto* imgBunny = new QLabel(panel);
    imgBunny->setObjectName(QStringLiteral("imgBunny"));
    imgBunny->setAccessibleName(QStringLiteral("Rabbits"));
    imgBunny->setScaledContents(true);
    stage()->place(imgBunny, QRect(at(360, 1920), QSize(kCell, kCell)));
    lblBunnyCount_ = makeLabel(stage(), panel, QStringLiteral("lblBunnyCount"), QStringLiteral("AMOUNT"),
                               at(1080, 2040), Qt::black, comic(9), valueSize);
    lblBunnyScore_ = makeLabel(stage(), panel, QStringLiteral("lblBunnyScore"), QStringLiteral("AMOUNT"),
                               at(3000, 2040), darkBlue, comic(9), valueSize);

    auto* line = new Line(panel);
    line->setObjectName(QStringLiteral("Line1"));
    // A QRect built from two corners includes both of them, so equal y values give a rectangle one
    // pixel high.
    stage()->place(line, QRect(at(2640, 2400), at(4560, 2400)));
    makeLabel(stage(), panel, QStringLiteral("lblZero4"), QStringLiteral("TOTAL SCORE"), at(720, 2640),
              QColor(0, 128, 0), comic(9.75));
    lblTotalScore_ = makeLabel(stage(), panel, QStringLiteral("lblTotalScore"), QStringLiteral("AMOUNT"),
                               at(3000, 2640), QColor(192, 0, 192), comic(9), valueSize);

    cmdOK_ = makeButton(stage(), QStringLiteral("cmdOK"), QStringLiteral("OK"), twips(4685, 3030, 670, 360), panel);
    // OK runs the same handler as Start. The phase is Over here, so it goes back to Ready with a
    // new road.
    connect(cmdOK_, &ctrl_SkinableButton::Click, this, &frmDriving::startClicked);

    // Records take the empty bottom of the game-over panel, left of OK, and
    // the empty bottom of the menu, under the game speed.
    records_ = new RecordPanel(stage(), kGameIndex, QRect(6, 202, 280, 24), panel);
    records_->placeBestLine(picHelp_, QRect(16, 214, 330, 17), darkBlue);
    picGameOver_->hide();
}

void frmDriving::onLoad()
{
    game_.setSkill(skill());
    // The painter is created here, not in the constructor, and it must exist before newGame.
    // showNewGame calls forget on it, and the box's drawer uses it.
    painter_ = std::make_unique<RoadPainter>();
    picGameOver_->findChild<QLabel*>(QStringLiteral("imgMoney"))
        ->setPixmap(QPixmap::fromImage(painter_->moneyPicture()));
    picGameOver_->findChild<QLabel*>(QStringLiteral("imgBunny"))
        ->setPixmap(QPixmap::fromImage(painter_->bunnyPicture()));
    picDisplay_->setImage(MakeSurface(kScreenWidth, kScreenHeight));
    // The road scrolls: the view slides over the box's buffer from the start.
    picDisplay_->movePicture(0);
    picDisplay_->setDrawer([this](QImage& view) { return drawView(view); });
    newGame();
    cmdStart_->setFocus();
}

void frmDriving::onClosing()
{
    // closing_ makes step return at once and keeps showPhase from restarting the loop after it is
    // stopped here.
    closing_ = true;
    loop_.stop();
}

const QImage& frmDriving::roadView()
{
    // drawNow brings the box's image up to date before it is returned.
    picDisplay_->drawNow();
    return picDisplay_->image();
}

void frmDriving::newGame()
{
    // Only the window's own source is reseeded; a source given by the caller is left as it is.
    if (ownDice_)
        ownRandom_.reseedFromClock();
    game_.newGame();
    showNewGame();
    showPhase();
}

void frmDriving::showNewGame()
{
    loop_.stop();
    lblHelp_->setText(QString(kHelpText)
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                          .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // The speed is read back from settings at each new game, so an unsaved change on the bar
    // reverts.
    readSpeedSetting();
    // After forget, the next draw repaints the whole view. drawNow then shows the first road at
    // once instead of waiting for a paint.
    painter_->forget();
    picDisplay_->drawNow();
    picStatus_->show();
    records_->dismiss();
    records_->showBest(skill());
}

void frmDriving::startClicked()
{
    // Going back to ready makes a new road, seeded afresh, and reads the stored speed again.
    const bool backToReady = game_.phase() != DrivingGame::Phase::Ready;
    if (backToReady && ownDice_)
        ownRandom_.reseedFromClock();
    game_.start();
    if (backToReady) {
        showNewGame();
        cmdStart_->setFocus();
    } else {
        picDisplay_->setFocus();
        records_->hideBest();
    }
    showPhase();
}

void frmDriving::readSpeedSetting()
{
    const std::optional<QString> stored = settings_->text(kSpeedKey);
    // A missing key falls back to the default value. When usableSpeedValue gives nothing, the bar
    // keeps the value it has.
    const std::optional<int> value =
        stored ? LauncherSettings::parseInteger(*stored) : std::optional<int>(kDefaultSpeedValue);
    if (const std::optional<int> usable = usableSpeedValue(value))
        vScrollbar_->setValue(*usable);
    // Called explicitly because setValue emits valueChanged only when the value actually changes,
    // and the game still needs its frame time.
    speedChanged(vScrollbar_->value());
}

void frmDriving::speedChanged(int value)
{
    game_.setBaseFrameTime(baseFrameTimeFor(value));
    lblGameSpeed_->setText(QString::number(shownSpeed(value)));
}

// Writes the bar's stored value, the same form readSpeedSetting parses.
void frmDriving::saveClicked() { settings_->writeText(kSpeedKey, QString::number(vScrollbar_->value())); }

void frmDriving::showPhase()
{
    using Phase = DrivingGame::Phase;
    const Phase phase = game_.phase();
    const QString status = QString::fromStdString(game_.statusText());
    // showPhase runs on every step, so the label and caption are set only when their text differs.
    if (lblStatus_->text() != status)
        lblStatus_->setText(status);
    const QString caption = phase == Phase::Ready ? kStartCaption : kNewGameCaption;
    if (cmdStart_->Caption() != caption)
        cmdStart_->setCaption(caption);
    picHelp_->setVisible(phase == Phase::Ready || phase == Phase::Paused);
    // The panel's visibility marks that this game's end was already handled, so the scores are
    // shown and the record is entered only once. The record keeps the speed as the player sees it.
    if (phase == Phase::Over && !picGameOver_->isVisible()) {
        showFinalScores();
        picGameOver_->show();
        cmdOK_->setFocus();
        Record score;
        score.result = game_.finalScores().totalScore;
        score.speed = shownSpeed(vScrollbar_->value());
        records_->gameEnded(skill(), score);
    } else if (phase != Phase::Over) {
        picGameOver_->hide();
    }
    if (phase != Phase::Driving) {
        loop_.stop();
        return;
    }
    // The step time is refreshed on every call, so a speed change takes effect on the running
    // loop.
    loop_.setStepTime(game_.frameTimeMs());
    if (!loop_.isRunning() && !closing_)
        loop_.start(game_.frameTimeMs(), 1, [this](int) { step(); });
}

void frmDriving::showFinalScores()
{
    const FinalScores& scores = game_.finalScores();
    lblRoadScore_->setText(QString::number(scores.roadScore));
    lblMoneyCount_->setText(QString::number(scores.moneyCount));
    lblMoneyScore_->setText(QString::number(scores.moneyScore));
    lblBunnyCount_->setText(QString::number(scores.bunnyCount));
    lblBunnyScore_->setText(QString::number(scores.bunnyScore));
    lblTotalScore_->setText(QString::number(scores.totalScore));
}

void frmDriving::step()
{
    if (closing_)
        return;
    const DrivingState& state = game_.state();
    // The tops and segment 0's generation are taken before the frame so the scroll can be measured
    // afterwards.
    const std::array<int, 2> tops{state.segments[0].top, state.segments[1].top};
    const unsigned generation = state.segments[0].generation;
    if (game_.frame()) {
        // How far the road moved, told by a segment not drawn afresh meanwhile.
        const int s = state.segments[0].generation == generation ? 0 : 1;
        picDisplay_->markOutdated(state.segments[std::size_t(s)].top - tops[std::size_t(s)]);
    }
    showPhase();
}

void frmDriving::handleKey(int key)
{
    // A handled key marks the view outdated without a scroll distance, since keys do not move the
    // road.
    if (game_.handleKey(key))
        picDisplay_->markOutdated();
    showPhase();
}

void frmDriving::pauseIfPlaying()
{
    // Esc toggles the pause, so it is sent only while driving; in any other phase it would unpause
    // or act instead.
    if (game_.phase() == DrivingGame::Phase::Driving)
        pauseKeyDown();
}

std::vector<QRect> frmDriving::drawView(QImage& view)
{
    const RoadPainter::ViewChanges changes =
        painter_->drawChanges(view, game_.state(), [this](int rows) { picDisplay_->movePicture(rows); });
    picDisplay_->scrolled(changes.scrolledRows);
    return {changes.changed.begin(), changes.changed.end()};
}

} // namespace vandrel::driving
