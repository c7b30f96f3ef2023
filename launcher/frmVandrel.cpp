/*
 * Builds the launcher window: a fixed-size backdrop with two labels, and a menu bar whose Play
 * items call registered game factories. Its option check marks are saved to LauncherSettings
 * whenever they change and restored at start-up. Game factories live in a static table filled
 * through registerGame, which can run before any launcher exists. The menu reads that table once
 * while it is built, so games have to be registered before the launcher is constructed. The
 * constructor also makes six EmbedSound objects from bundled clips and hands each to SoundSlots by
 * index, and starting a game hides the launcher and keeps the game's window in gameWindow_.
 */
#include "frmVandrel.h"

#include "AppGlobals.h"
#include "AppIcon.h"
#include "EmbedSound.h"
#include "LauncherSettings.h"
#include "RecordBook.h"
#include "Rounding.h"
#include "ScoresWindow.h"
#include "Surfaces.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace vandrel {

// The address comes from the build as VANDREL_HOME_PAGE; openHomePage passes it to the desktop's
// URL handler.
const char* const frmVandrel::kHomePage = VANDREL_HOME_PAGE;

namespace {

// A QPointer, so instance() returns nullptr once the launcher object is gone.
QPointer<frmVandrel> launcherInstance;

// A function-local static, so main can register games before QApplication or any launcher exists;
// an empty std::function entry means that game is not in the pack.
std::array<frmVandrel::GameFactory, frmVandrel::kGameCount>& factories()
{
    static std::array<frmVandrel::GameFactory, frmVandrel::kGameCount> table;
    return table;
}

// Captions by game index; gameName keeps the text before " - ", so the Scores menu shows "Zumpel"
// for index 0.
const std::array<QString, frmVandrel::kGameCount> kGameCaptions = {
    QStringLiteral("Zumpel - very fast food (year 2007)"),
    QStringLiteral("Glyfo - collect the digits and letters (year 1998?)"),
    QStringLiteral("Tumbla - catch the squares (year 2006)"),
    QStringLiteral("Bounzo - ball game (year 2003)"),
    QStringLiteral("Driving - car driving (year 2003)"),
    QStringLiteral("Tervana INT - board game (year 1998?)"),
};

// The six sound slots: the clip each carries, the file it was made from, and
// whether it may cut off a clip that still plays.
struct SlotDesign {
    const char* sourceName;
    bool stopsOthers;
};
// Entry i configures sound slot i and is paired with the resource :/assets/slot<i>.wav in
// createSoundSlots.
constexpr std::array<SlotDesign, 6> kSlots = {{
    {"..\\Sounds\\skrenuo2.wav", true},
    {"..\\Sounds\\z2_ld.wav", false},
    {"..\\Sounds\\z3_udario.wav", false},
    {"..\\Sounds\\z4_zidld.wav", false},
    {"..\\Sounds\\shot8.wav", true},
    {"..\\Sounds\\lova4.wav", true},
}};

// The launcher's client area: the Bounzo background shown from its top-left corner.
class Backdrop : public QWidget {
public:
    Backdrop(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture)
    {
        // The paint handler covers every pixel itself (fill, then picture), so Qt need not clear
        // the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The fill shows wherever the widget is larger than the picture.
        painter.fillRect(rect(), QColor(255, 255, 192));
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

// Each twip value, including width and height, is rounded to pixels on its own before the geometry
// is set.
QLabel* makeLabel(QWidget* parent, const char* name, QRect twips, bool bold, QColor colour, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twipsToPixelsRounded(twips.x()), twipsToPixelsRounded(twips.y()),
                       twipsToPixelsRounded(twips.width()), twipsToPixelsRounded(twips.height()));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    // Transparent, so the backdrop picture shows behind the text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

frmVandrel::frmVandrel(std::unique_ptr<LauncherSettings> settings, QWidget* parent)
    : QMainWindow(parent), settings_(std::move(settings))
{
    // Set first, so instance() already answers for anything the rest of construction or a later
    // game calls.
    launcherInstance = this;
    GameHost::install(this);
    setObjectName(QStringLiteral("frmVandrel"));
    setWindowTitle(QStringLiteral("Vandrel Pack v1.93"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(applicationIcon());
    setCursor(QCursor(QPixmap(QStringLiteral(":/assets/cursor.png")), 0, 0));

    // The shared frame stopwatch exists from here on, before any game can be started.
    FrameTimer = std::make_unique<PerformanceTimer>();
    createSoundSlots();

    auto* backdrop = new Backdrop(Pictures().picBounzoBck, this);
    backdrop->setObjectName(QStringLiteral("frmVandrelClient"));
    // With the SetFixedSize constraint set at the end, the main window takes this client size plus
    // the menu bar and cannot be resized.
    backdrop->setFixedSize(twipsToPixelsRounded(3675), twipsToPixelsRounded(1395));
    setCentralWidget(backdrop);
    lblHelp_ = makeLabel(backdrop, "lblHelp", {240, 240, 3135, 975}, true, Qt::black, Qt::AlignLeft);
    lblNote_ = makeLabel(backdrop, "lblNote", {60, 855, 3495, 975}, false, QColor(0, 0, 255), Qt::AlignHCenter);

    // The menu must exist before restoreOptions, which sets the marks of fsc_, pengo_ and skillc_.
    buildMenu();
    restoreOptions();
    lblHelp_->setText(QStringLiteral(
        "Welcome to a freeware Vandrel Pack by Kestrin. Choose a game from a 'Play' submenu and have a fun."));
    lblNote_->setText(QStringLiteral("Note: These games can be running slow on some computers."));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmVandrel::~frmVandrel()
{
    // Runs before QObject's destructor deletes the child EmbedSound objects, so the slots are
    // emptied while the sounds still exist.
    SoundSlots::detachAll();
    GameHost::uninstall(this);
    // The shared pointer is cleared only if it still refers to this launcher.
    if (launcherInstance == this)
        launcherInstance = nullptr;
}

frmVandrel* frmVandrel::instance() { return launcherInstance; }

void frmVandrel::registerGame(int index, GameFactory factory)
{
    // Out-of-range indices are ignored; a second call for the same index replaces the earlier
    // factory.
    if (index >= 0 && index < kGameCount)
        factories()[std::size_t(index)] = std::move(factory);
}

bool frmVandrel::isGameRegistered(int index)
{
    return index >= 0 && index < kGameCount && static_cast<bool>(factories()[std::size_t(index)]);
}

QString frmVandrel::gameCaption(int index)
{
    return index >= 0 && index < kGameCount ? kGameCaptions[std::size_t(index)] : QString();
}

// An index outside 0..5 gives an empty caption and thus an empty name.
QString frmVandrel::gameName(int index) { return gameCaption(index).section(QStringLiteral(" - "), 0, 0); }

void frmVandrel::buildMenu()
{
    QMenu* play = menuBar()->addMenu(QStringLiteral("Play"));
    play->setObjectName(QStringLiteral("pleje"));
    play->menuAction()->setObjectName(QStringLiteral("pleje"));
    for (int i = 0; i < kGameCount; ++i) {
        QAction* item = play->addAction(kGameCaptions[std::size_t(i)]);
        item->setObjectName(QStringLiteral("cp(%1)").arg(i));
        // A game that is not in the pack yet stays greyed rather than opening an empty window.
        item->setEnabled(isGameRegistered(i));
        // i is captured by value, so each item starts its own game.
        connect(item, &QAction::triggered, this, [this, i] { startGame(i); });
        cp_[std::size_t(i)] = item;
    }

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("opc"));
    options->menuAction()->setObjectName(QStringLiteral("opc"));
    fsc_ = options->addAction(QStringLiteral("Full screen (except Tervana)"));
    fsc_->setObjectName(QStringLiteral("fsc"));
    fsc_->setCheckable(true);
    // Checked is the default until restoreOptions finds a stored value.
    fsc_->setChecked(true);
    connect(fsc_, &QAction::triggered, this, [this] {
        // Qt has already flipped the mark; store what it shows now.
        settings_->writeText(QStringLiteral("FullScreen"), LauncherSettings::booleanText(fsc_->isChecked()));
    });

    QMenu* skillMenu = options->addMenu(QStringLiteral("Skill (except Tervana)"));
    skillMenu->setObjectName(QStringLiteral("e9643896"));
    skillMenu->menuAction()->setObjectName(QStringLiteral("e9643896"));
    const std::array<QString, 3> skillNames = {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")};
    // The items are not in an exclusive group: chooseSkill clears all three and checks one, so
    // clicking the item already checked (which Qt unchecks) leaves it checked again.
    for (int i = 0; i < 3; ++i) {
        QAction* item = skillMenu->addAction(skillNames[std::size_t(i)]);
        item->setObjectName(QStringLiteral("skillc(%1)").arg(i));
        item->setCheckable(true);
        // Medium, index 1, starts checked.
        item->setChecked(i == 1);
        connect(item, &QAction::triggered, this, [this, i] { chooseSkill(i); });
        skillc_[std::size_t(i)] = item;
    }

    pengo_ = options->addAction(QStringLiteral("Use a penguin in Zumpel"));
    pengo_->setObjectName(QStringLiteral("pengo"));
    pengo_->setCheckable(true);
    pengo_->setChecked(true);
    connect(pengo_, &QAction::triggered, this, [this] {
        settings_->writeText(QStringLiteral("Penguin"), LauncherSettings::booleanText(pengo_->isChecked()));
    });

    QMenu* scores = menuBar()->addMenu(QStringLiteral("Scores"));
    scores->setObjectName(QStringLiteral("scores"));
    scores->menuAction()->setObjectName(QStringLiteral("scores"));
    // The first kRecordGames games in caption order, each item passing its game index to
    // showScores.
    for (int i = 0; i < kRecordGames; ++i) {
        QAction* item = scores->addAction(gameName(i));
        item->setObjectName(QStringLiteral("sc(%1)").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { showScores(i); });
    }
    scores->addSeparator();
    QAction* clear = scores->addAction(QStringLiteral("Clear scores\u2026"));
    clear->setObjectName(QStringLiteral("clr"));
    connect(clear, &QAction::triggered, this, &frmVandrel::askToClearScores);

    QAction* home = menuBar()->addAction(QStringLiteral("HomePage"));
    home->setObjectName(QStringLiteral("hpg"));
    connect(home, &QAction::triggered, this, &frmVandrel::openHomePage);
}

void frmVandrel::createSoundSlots()
{
    // Each slot gets a property bag with its source file name and SyncSnd false; StopSnd is
    // written as false only for slots that must not cut off another clip, and is otherwise left
    // unwritten.
    for (int i = 0; i < 6; ++i) {
        PropertyBag design;
        design.writeAlways(QStringLiteral("SndFile"), QString::fromLatin1(kSlots[std::size_t(i)].sourceName));
        design.writeAlways(QStringLiteral("SyncSnd"), false);
        if (!kSlots[std::size_t(i)].stopsOthers)
            design.writeAlways(QStringLiteral("StopSnd"), false);
        QFile clip(QStringLiteral(":/assets/slot%1.wav").arg(i));
        // A resource that cannot be opened gives an empty clip instead of an error.
        QByteArray image = clip.open(QIODevice::ReadOnly) ? clip.readAll() : QByteArray();
        // A zero byte follows the clip bytes, so even a missing resource stores one byte.
        image.append('\0');
        design.writeAlways(QStringLiteral("MemWav"), image);
        auto* sound = new EmbedSound(this);
        sound->setObjectName(QStringLiteral("EmbedSound1(%1)").arg(i));
        // The sound is configured from the bag before SoundSlots can hand it to a game.
        sound->ReadProperties(design);
        sounds_[std::size_t(i)] = sound;
        SoundSlots::attach(i, sound);
    }
}

void frmVandrel::restoreOptions()
{
    // Each option changes only when a stored value exists and parses; otherwise the mark set in
    // buildMenu stays.
    if (const auto stored = settings_->text(QStringLiteral("FullScreen"))) {
        if (const auto value = LauncherSettings::parseBoolean(*stored))
            fsc_->setChecked(*value);
    }
    if (const auto stored = settings_->text(QStringLiteral("Penguin"))) {
        if (const auto value = LauncherSettings::parseBoolean(*stored))
            pengo_->setChecked(*value);
    }
    const auto stored = settings_->text(QStringLiteral("Skill"));
    // With no stored Skill, Medium (1) is chosen and "1" is written back. A stored value that does
    // not parse leaves Medium checked and writes nothing, and a parsed value outside 0..2 clears
    // all three marks.
    if (const auto value = stored ? LauncherSettings::parseInteger(*stored) : std::optional<int>(1))
        chooseSkill(*value);
}

bool frmVandrel::chooseSkill(int index)
{
    // All marks are cleared even when index is invalid, so at most one skill stays checked.
    for (QAction* item : skillc_)
        item->setChecked(false);
    if (index < 0 || index > 2)
        return false;
    skillc_[std::size_t(index)]->setChecked(true);
    // Each valid choice is saved at once.
    settings_->writeText(QStringLiteral("Skill"), QString::number(index));
    return true;
}

// trigger() flips the mark and emits triggered, so the new value is saved just as after a click.
void frmVandrel::toggleFullScreen() { fsc_->trigger(); }
void frmVandrel::togglePenguin() { pengo_->trigger(); }

void frmVandrel::showScores(int game)
{
    if (game < 0 || game >= kRecordGames)
        return;
    // At most one score table is open; showing another game's scores replaces it.
    if (scoresWindow_)
        scoresWindow_->close();
    scoresWindow_ = new ScoresWindow(game, gameName(game), skill(), this);
    // Deleted when closed, which also resets the QPointer scoresWindow_ to null.
    scoresWindow_->setAttribute(Qt::WA_DeleteOnClose);
    scoresWindow_->show();
}

ScoresWindow* frmVandrel::scoresWindow() const { return scoresWindow_; }

void frmVandrel::askToClearScores()
{
    auto* question = new QMessageBox(QMessageBox::Question, QStringLiteral("Vandrel Pack"),
                                     QStringLiteral("Clear the best scores of all five arcade games?"),
                                     QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName(QStringLiteral("msgClearScores"));
    // No is both default and escape, so Enter or Escape never clears the records.
    question->setDefaultButton(QMessageBox::No);
    question->setEscapeButton(QMessageBox::No);
    question->setAttribute(Qt::WA_DeleteOnClose);
    // The answer arrives through this signal because open() does not block; the dialog deletes
    // itself after closing.
    connect(question, &QMessageBox::buttonClicked, this, [this, question](QAbstractButton* button) {
        // Any button but Yes ends here.
        if (question->standardButton(button) != QMessageBox::Yes)
            return;
        // The reopened table is for the same game, since game() is read before showScores closes
        // the old window.
        Records().clearAll();
        // An open table would show what is gone; it opens again empty.
        if (scoresWindow_)
            showScores(scoresWindow_->game());
    });
    // Shows the question window-modally and returns at once.
    question->open();
}

void frmVandrel::openHomePage() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePage))); }

bool frmVandrel::fullScreenChecked() const { return fsc_->isChecked(); }
bool frmVandrel::penguinChecked() const { return pengo_->isChecked(); }

int frmVandrel::skill() const
{
    int skill = 1;
    for (int i = 0; i < 3; ++i) {
        if (skillc_[std::size_t(i)]->isChecked())
            skill = i;
    }
    return skill;
}

void frmVandrel::startGame(int index)
{
    // One game at a time: while gameWindow_ is set, Play items do nothing, and the same holds for
    // unregistered indices.
    if (!isGameRegistered(index) || gameWindow_)
        return;
    if (scoresWindow_)
        scoresWindow_->close();
    hide();
    // Set before the factory runs, so the game's loading can already read which game is running.
    RunningGame = static_cast<short>(index);
    QWidget* window = factories()[std::size_t(index)]();
    if (!window)
        return;
    // From here on, closing the launcher no longer quits the program.
    gameWindow_ = window;
    window->show();
    // The game takes over the launcher's icon and its custom cursor, whose hotspot is at the
    // top-left.
    window->setWindowIcon(windowIcon());
    window->setCursor(cursor());
}

void frmVandrel::closeEvent(QCloseEvent* event)
{
    // Before a game is chosen, closing the launcher simply ends the program.
    event->accept();
    // With a game window present, the close is accepted without telling the event loop to quit.
    if (!gameWindow_)
        QCoreApplication::quit();
}

} // namespace vandrel
