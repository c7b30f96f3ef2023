/*
 * The board window builds its controls, joins their signals to game setup, the turn engine, the
 * business menu and the computer's turns, and runs two repeating timers: moveLoop_ drives the
 * token's move frames and computerPace_ steps the computer's seats. newGame returns to the setup
 * screen, where the player count, the seats and the language are chosen; startGame then copies the
 * names and seats into the state and shows the play controls. After a roll, a Next, an OK in the
 * business menu, a change of the rules box, a language change, a computer step that acted or a
 * finished move, the game is saved. The window has no system frame, so dragging its title picture
 * moves it.
 */
#include "frmTervana.h"

#include "AppGlobals.h"
#include "BoardLayout.h"
#include "BoardTexts.h"
#include "BoardWindowPlace.h"
#include "Dio.h"
#include "FieldNames.h"
#include "Igrac.h"
#include "PictureButton.h"
#include "SeatButton.h"
#include "SavedGameStore.h"
#include "TurnEngine.h"
#include "WidgetText.h"
#include "ctrl_SkinableButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

namespace vandrel::board {

// random_ refers to the given Random, or to ownRandom_ when none is given, and missing settings
// get a default LauncherSettings; the view's lambdas capture this and reach business_ and
// armMoveTimer only when they are called.
frmTervana::frmTervana(std::unique_ptr<LauncherSettings> settings, Random* random, QWidget* parent)
    : QWidget(parent),
      random_(random ? *random : ownRandom_),
      settings_(settings ? std::move(settings) : std::make_unique<LauncherSettings>()),
      painter_(widgets_, pictures_, state_),
      view_(widgets_, pictures_, painter_, state_, [this](int player) { business_->OpenBusinessMenu(player); },
            [this] { armMoveTimer(); }),
      state_(view_),
      setup_(state_, random_),
      turns_(std::make_unique<TurnEngine>(state_, view_, random_)),
      info_(state_, view_),
      business_(std::make_unique<BusinessMenu>(state_, view_, *turns_, info_)),
      computers_(std::make_unique<ComputerTurns>(state_, view_, *turns_, *business_, random_)),
      store_(std::make_unique<SavedGameStore>())
{
    // When the business menu asks whether a buyer consents to a deal, ComputerTurns answers.
    business_->setConsent([this](int buyer, int f, Money amount) { return computers_->consent(buyer, f, amount); });
    computerPace_.setObjectName(QStringLiteral("computerPace"));
    // A demonstration or a test may run the computer's seats faster than people follow.
    bool paceGiven = false;
    // An unset, non-numeric or non-positive value leaves the default pace; for example, a value of
    // 200 makes the computer act every 200 ms.
    const int pace = qEnvironmentVariableIntValue("VANDREL_BOARD_PACE_MS", &paceGiven);
    if (paceGiven && pace > 0)
        paceMs_ = pace;
    setObjectName(QStringLiteral("frmTervana"));
    setWindowTitle(QStringLiteral("Tervana INT"));
    // Its own title bar replaces the system's.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(BoardLayout::kWindowPixels, BoardLayout::kWindowPixels);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BoardLayout::windowGrey());
    setPalette(palette);
    setAutoFillBackground(true);

    // The controls must exist before connectControls and the title-bar painting use them; the
    // layout is built in the state's current language.
    widgets_ = BoardLayout::build(*this, pictures_, state_.Language);
    connectControls();
    painter_.paintTitleBar();

    moveLoop_.setObjectName(QStringLiteral("moveTimer"));

    // The language: stored choice, else the user's locale; selecting runs the switch.
    const std::optional<QString> stored = settings_->text(QStringLiteral("LangM"));
    // storedText is kept as a local so that the string_view handed to ChooseStartLanguage points
    // at live text.
    const std::optional<std::string> storedText = stored ? std::optional<std::string>(stored->toStdString()) : std::nullopt;
    const int language = ChooseStartLanguage(storedText ? std::optional<std::string_view>(*storedText) : std::nullopt,
                                             LocaleLanguageName());
    // Stepping through -1 makes the next index always emit currentIndexChanged, even when it
    // equals the previous one; selectLanguage then runs while loading_ is still true, which writes
    // default names and skips redrawing the marks.
    widgets_.Combo1->setCurrentIndex(-1);
    widgets_.Combo1->setCurrentIndex(language);
    // newGame runs while loading_ is true, so the two-player option is checked.
    newGame();
    placeWindow();
    // From here on, a language change redraws the marks and no longer rewrites the name boxes.
    loading_ = false;
}

// Stopping the loop keeps any frame from calling into members that are being destroyed.
frmTervana::~frmTervana() { moveLoop_.stop(); }

// Turns the controls' signals into the window's and the rules' calls.
void frmTervana::connectControls()
{
    const BoardWidgets& controls = widgets_;
    // The title bar drags the window; its own buttons minimise and close it.
    controls.picSkin->installEventFilter(this);
    connect(controls.min, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(controls.clos, &QAbstractButton::clicked, this, &QWidget::close);

    connect(controls.cmdNewGame, &ctrl_SkinableButton::Click, this, &frmTervana::newGame);
    connect(controls.cmdHelp, &ctrl_SkinableButton::Click, this, [this] {
        widgets_.picHelp->show();
        widgets_.picHelp->raise();
    });
    connect(controls.cmdRoll, &ctrl_SkinableButton::Click, this, [this] {
        // Each click is saved as soon as the turn engine has acted.
        turns_->Roll();
        saveGame();
    });
    connect(controls.cmdNext, &ctrl_SkinableButton::Click, this, [this] {
        turns_->Next();
        saveGame();
    });

    // Follows the options' checked state, however they were checked (mouse,
    // keyboard or an assistive tool's toggle).
    connect(controls.playerChoice, &QButtonGroup::idToggled, this, [this](int count, bool checked) {
        // Only the option that became checked acts; the toggle that unchecks the previous option
        // is ignored.
        if (checked)
            choosePlayers(count);
    });
    connect(controls.Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            selectLanguage(index);
    });
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* name = controls.Ime_ID[std::size_t(i)];
        name->installEventFilter(this);
        // textEdited comes only from typing, so names set by code through setText are not reported
        // as edits.
        connect(name, &QLineEdit::textEdited, this, [this] { setup_.nameBoxEdited(); });
    }
    for (int i = 1; i <= 4; ++i)
        connect(controls.seatKind[std::size_t(i)], &SeatButton::seatChanged, this,
                [this, i](bool computer) { chooseSeat(i, computer); });
    connect(controls.cmdStartGame, &ctrl_SkinableButton::Click, this, &frmTervana::startGame);
    connect(controls.cmdContinue, &ctrl_SkinableButton::Click, this, &frmTervana::continueSavedGame);
    connect(controls.pravila, &QCheckBox::toggled, this, [this] { saveGame(); });

    connect(controls.zatvok, &ctrl_SkinableButton::Click, controls.picHelp, &QWidget::hide);

    for (int p = 1; p <= 4; ++p)
        connect(controls.Picture1[std::size_t(p)], &Dio::Click, this, [this, p] { view_.openBusinessMenu(p); });
    for (const auto& [field, flag] : controls.Zastava) {
        flag->installEventFilter(this);
        connect(flag, &QAbstractButton::clicked, this, [this, f = field] { business_->FlagClick(f); });
    }

    controls.Cifra->installEventFilter(this);
    // The amount box follows the chosen option, however it was chosen.
    connect(controls.businessChoice, &QButtonGroup::idToggled, this, [this](int n, bool checked) {
        // The same as the player choice: only the option that became checked selects a business.
        if (checked)
            business_->OptionClick(n);
    });
    connect(controls.Prihvati_p, &ctrl_SkinableButton::Click, this, &frmTervana::pressOk);
}

void frmTervana::placeWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window stays where it was put.
    if (!screen)
        return;
    move(boardWindowPosition(size(), screen->geometry(), screen->availableGeometry()));
}

void frmTervana::ShowPlayControls(bool visible)
{
    const BoardWidgets& controls = widgets_;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{controls.cmdNewGame, controls.cmdHelp, controls.cmdRoll, controls.cmdNext,
                                         controls.Slika_tekuceg, controls.Ime_tekuceg, controls.Prva_kocka,
                                         controls.Druga_kocka, controls.Shape3})
        widget->setVisible(visible);
}

void frmTervana::newGame()
{
    // Both timers stop and the armed flag is cleared, so no move or computer step from the old
    // game carries on into the new one.
    computerPace_.stop();
    moveLoop_.stop();
    state_.moveTimerArmed = false;
    setup_.newGame();
    view_.showMessage({});
    widgets_.zatvok->hide();
    widgets_.picHelp->show();
    // Each seat gets its own token picture again; its token, panel, picture and name box are
    // hidden and its panel is disabled.
    for (int i = 1; i <= 4; ++i) {
        const QPixmap token = QPixmap::fromImage(pictures_.image(QStringLiteral("token_%1").arg(i)));
        widgets_.Slicica[std::size_t(i)]->setPixmap(token);
        widgets_.Picture1[std::size_t(i)]->setPicture(token);
        widgets_.Igracx[std::size_t(i - 1)]->hide();
        widgets_.Picture1[std::size_t(i)]->hide();
        widgets_.Picture1[std::size_t(i)]->SetEnabled(false);
        widgets_.Slicica[std::size_t(i)]->hide();
        widgets_.Ime_ID[std::size_t(i)]->hide();
    }
    view_.closeBusinessMenu();
    widgets_.cmdStartGame->hide();
    widgets_.Poruke->hide();
    widgets_.Tekst_poruke->hide();
    view_.clearDice();
    // Only the first game after the window opens offers two players; later ones keep the choice.
    if (loading_)
        widgets_.Odabir[2]->setChecked(true);
    ShowPlayControls(false);
    widgets_.Picture3->show();
    widgets_.Picture3->raise();
    view_.hideFieldCards();
    for (int p = 1; p <= 4; ++p)
        view_.PlaceToken(p, SpotX(p, 1), SpotY(p, 1));
    view_.DrawOwnerMarks();
    // Fields 2 to kFieldCount get their buildings redrawn after the owner marks.
    for (int f = 2; f <= kFieldCount; ++f)
        view_.DrawBuildings(f);
    // Applying the current count again shows the setup rows for it.
    choosePlayers(state_.PlayerCount);
    offerSavedGame();
}

void frmTervana::choosePlayers(int count)
{
    setup_.choosePlayerCount(count);
    // The option for the count setup_ settled on is checked; if that option was not already
    // checked, its toggle runs choosePlayers again with that count.
    if (QAbstractButton* option = widgets_.playerChoice->button(state_.PlayerCount))
        option->setChecked(true);
    widgets_.cmdStartGame->show();
    for (int i = 1; i <= 4; ++i) {
        // Picture, name box and seat button are shown only for players up to the count.
        widgets_.Slicica[std::size_t(i)]->setVisible(i <= state_.PlayerCount);
        widgets_.Ime_ID[std::size_t(i)]->setVisible(i <= state_.PlayerCount);
        widgets_.seatKind[std::size_t(i)]->setVisible(i <= state_.PlayerCount);
    }
}

void frmTervana::startGame()
{
    // The option checked now decides, whatever did (or did not) announce it.
    choosePlayers(widgets_.playerChoice->checkedId());
    widgets_.Picture3->hide();
    widgets_.picHelp->hide();
    widgets_.zatvok->show();
    // All four boxes are read, including those hidden beyond the count.
    std::array<std::string, kMaxPlayers> names;
    for (int i = 1; i <= 4; ++i)
        names[std::size_t(i - 1)] = widgets_.Ime_ID[std::size_t(i)]->text().toStdString();
    // The seats are stored before setup_ starts the game.
    takeSeats();
    setup_.startGame(names);
    for (int i = 1; i <= state_.PlayerCount; ++i) {
        view_.showJailMark(i, {});
        widgets_.Picture1[std::size_t(i)]->show();
    }
    ShowPlayControls(true);
    // Player 1 always starts, with Roll as the only turn button.
    view_.showCurrentPlayer(1, state_.playerName(1));
    view_.showTurnButton(TurnButton::Roll);
    for (int i = 1; i <= state_.PlayerCount; ++i) {
        widgets_.Igracx[std::size_t(i - 1)]->show();
        widgets_.Igracx[std::size_t(i - 1)]->raise();
    }
    widgets_.Poruke->show();
    widgets_.Tekst_poruke->show();
    saveGame();
    // The game is saved first; pacing starts only when some seat belongs to the computer.
    startComputerPace();
}

void frmTervana::selectLanguage(int language)
{
    // Any index other than kCroatian means English.
    state_.Language = language == kCroatian ? kCroatian : kEnglish;
    if (state_.NameEditState != 2 && loading_) {
        for (int i = 1; i <= 4; ++i)
            widgets_.Ime_ID[std::size_t(i)]->setText(qs(DefaultPlayerName(i, state_.Language)));
    }
    // The captions are re-applied first, and then the computer's names are translated.
    applyTexts();
    nameComputerSeats();
    painter_.paintFrame();
    // The frame repaint covers the marks; put them back so the board stays true.
    if (!loading_) {
        view_.DrawOwnerMarks();
        for (int f = 2; f <= kFieldCount; ++f)
            view_.DrawBuildings(f);
    }
    // The choice is stored under LangM as a number and read back the next time the window opens.
    settings_->writeText(QStringLiteral("LangM"), QString::number(state_.Language));
    saveGame();
}

void frmTervana::applyTexts()
{
    const int language = state_.Language;
    for (int p = 1; p <= 4; ++p) {
        widgets_.Picture1[std::size_t(p)]->setT1(qs(text("t1", language)));
        widgets_.Picture1[std::size_t(p)]->setT2(qs(text("t2", language)));
        widgets_.Picture1[std::size_t(p)]->setT3(qs(text("t3", language)));
    }
    for (const ControlText& entry : kControlTexts) {
        const QString name = qs(entry.control);
        const QString caption = qs(entry.in(language));
        // Every child whose object name matches the entry gets the caption, set according to the
        // first of these kinds it turns out to be.
        for (QObject* object : findChildren<QObject*>(name)) {
            if (auto* button = qobject_cast<ctrl_SkinableButton*>(object))
                button->setCaption(caption);
            else if (auto* plain = qobject_cast<QAbstractButton*>(object))
                plain->setText(caption);
            else if (auto* text = qobject_cast<QLabel*>(object))
                text->setText(caption);
            else if (auto* box = qobject_cast<QGroupBox*>(object))
                box->setTitle(caption);
        }
    }
    for (int p = 1; p <= 4; ++p)
        widgets_.seatKind[std::size_t(p)]->setLanguage(language);
    widgets_.Posao_podloga->setAccessibleName(qs(text("t1", language)));
    for (int p = 1; p <= 4; ++p)
        widgets_.Igracx[std::size_t(p - 1)]->setAccessibleName(qs(TokenName(p, language)));
    for (const auto& [field, flag] : widgets_.Zastava) {
        flag->setToolTip(qs(FieldName(field, language)));
        // The tooltip keeps the field name as it stands, while the accessible name is trimmed.
        flag->setAccessibleName(qs(FieldName(field, language)).trimmed());
    }
}

void frmTervana::closeEvent(QCloseEvent* event)
{
    // Closing the board ends the program at once: nothing to ask, and the game
    // was kept after its last action (the store finishes that write as it goes).
    event->accept();
    // Both timers stop so that no frame or computer step runs once the exit has begun.
    computerPace_.stop();
    moveLoop_.stop();
    QCoreApplication::exit(0);
}

bool frmTervana::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == widgets_.picSkin && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                                        || type == QEvent::MouseMove)) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (type == QEvent::MouseButtonPress && button == Qt::LeftButton) {
            // A left press arms the drag; the first move after it hands the window to the system
            // move, and a release cancels. Returning false lets the title picture still receive
            // the events.
            dragging_ = true;
        } else if (type == QEvent::MouseMove && dragging_) {
            // The window manager moves the window with the mouse from here on.
            if (QWindow* window = windowHandle())
                window->startSystemMove();
            dragging_ = false;
        } else if (type == QEvent::MouseButtonRelease) {
            dragging_ = false;
        }
        return false;
    }
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // In the amount box, filterAmountKey decides whether a key is dropped.
        if (watched == widgets_.Cifra)
            return filterAmountKey(key);
        for (const auto& [field, flag] : widgets_.Zastava) {
            if (watched != flag)
                continue;
            // An arrow on a flag is consumed after moving the focus, so the flag does not also act
            // on it.
            if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) {
                focusNeighbourFlag(field, -1);
                return true;
            }
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) {
                focusNeighbourFlag(field, +1);
                return true;
            }
        }
    }
    if (type == QEvent::FocusIn) {
        // Gaining focus in any name box is reported to setup_.
        for (QLineEdit* box : widgets_.Ime_ID)
            if (box && watched == box)
                setup_.nameBoxFocused();
    }
    return QWidget::eventFilter(watched, event);
}

// Drops every typed character but digits and backspace; keys that type nothing
// (Tab, arrows, Delete, Home, End) keep their usual meaning.
bool frmTervana::filterAmountKey(QKeyEvent* event) const
{
    // Paste is dropped because pasted text would skip the per-character check below.
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString typed = event->text();
    // Keys that type nothing, such as arrows or Tab, and Backspace pass through to the box.
    if (typed.isEmpty() || event->key() == Qt::Key_Backspace)
        return false;
    const QChar character = typed.front();
    // Other control characters also pass; only printable ones are checked.
    if (!character.isPrint())
        return false;
    // Returning true drops the key, which happens exactly when BusinessMenu does not accept the
    // character.
    return !BusinessMenu::AmountCharacterAccepted(character.unicode());
}

// The arrow keys walk the flags in field order, round the board.
void frmTervana::focusNeighbourFlag(int field, int direction)
{
    auto at = widgets_.Zastava.find(field);
    if (at == widgets_.Zastava.end())
        return;
    if (direction > 0) {
        // Past the last flag the walk wraps to the first; for example, +1 from the flag with the
        // highest field focuses the lowest.
        ++at;
        if (at == widgets_.Zastava.end())
            at = widgets_.Zastava.begin();
    } else {
        // Before the first flag the walk wraps to the last, stepping back from end().
        if (at == widgets_.Zastava.begin())
            at = widgets_.Zastava.end();
        --at;
    }
    at->second->setFocus(Qt::TabFocusReason);
}

void frmTervana::pressOk()
{
    const int chosen = widgets_.businessChoice->checkedId();
    // With no option checked, Ok receives NoBusiness.
    business_->Ok(chosen < 0 ? NoBusiness : chosen, widgets_.Cifra->text().toStdString());
    saveGame();
}

void frmTervana::armMoveTimer()
{
    // The flag tells moveFrame that a landing armed a further move during the frame that is
    // running; the first frame comes after 50 ms and the following ones every 25 ms, matching
    // TurnEngine's constants.
    moveRearmed_ = true;
    moveLoop_.start(25, 1, [this](int) { moveFrame(); }, 50);
}

namespace {

QString computerName(int player, int language)
{
    // Gives, for example, "Computer 3" in English.
    return (language == kCroatian ? QStringLiteral("Računalo %1") : QStringLiteral("Computer %1")).arg(player);
}

// A person's name box takes eight characters; the computer's default name is longer.
constexpr int kPersonNameLength = 8;
constexpr int kComputerNameLength = 10;

} // namespace

// A seat given to the computer takes its default name unless the box holds a
// name of someone's choosing; given back, it takes the person's default again.
void frmTervana::chooseSeat(int player, bool computer)
{
    QLineEdit* box = widgets_.Ime_ID[std::size_t(player)];
    const QString person = qs(DefaultPlayerName(player, state_.Language));
    const QString machine = computerName(player, state_.Language);
    if (computer) {
        // The limit is raised before the ten-character name is written, so the name is not cut
        // short.
        box->setMaxLength(kComputerNameLength);
        // A blank box or one still holding the person's default takes the computer's name, while a
        // name chosen by someone is kept.
        if (box->text().trimmed().isEmpty() || box->text() == person)
            box->setText(machine);
    } else {
        // The name is swapped back before the limit drops to eight, which cuts any longer name
        // that was kept down to eight characters.
        if (box->text() == machine)
            box->setText(person);
        box->setMaxLength(kPersonNameLength);
    }
}

// The computer's default names follow a change of language.
void frmTervana::nameComputerSeats()
{
    for (int p = 1; p <= 4; ++p) {
        QLineEdit* box = widgets_.Ime_ID[std::size_t(p)];
        const bool computer = widgets_.seatKind[std::size_t(p)]->computer();
        // Language already holds the new choice, so only a box that still holds the other
        // language's name is renamed; for example, after a switch to Croatian, "Computer 2"
        // becomes "Računalo 2".
        if (computer && box->text() == computerName(p, state_.Language == kCroatian ? kEnglish : kCroatian))
            box->setText(computerName(p, state_.Language));
    }
}

void frmTervana::takeSeats()
{
    // All four seats are stored, including those beyond the player count.
    for (int p = 1; p <= 4; ++p)
        state_.Seat(p) = widgets_.seatKind[std::size_t(p)]->computer() ? SeatKind::Computer : SeatKind::Human;
}

void frmTervana::startComputerPace()
{
    // A single timer serves every computer seat, and it starts at the first computer seat it
    // finds.
    for (int p = 1; p <= state_.PlayerCount; ++p) {
        if (state_.Seat(p) == SeatKind::Computer) {
            computerPace_.start(paceMs_, 1, [this](int) { computerStep(); }, paceMs_);
            return;
        }
    }
}

void frmTervana::setComputerPace(int milliseconds)
{
    paceMs_ = milliseconds;
    // A running timer is restarted so that the new interval takes effect; a stopped one stays
    // stopped.
    if (computerPace_.isRunning())
        computerPace_.start(paceMs_, 1, [this](int) { computerStep(); }, paceMs_);
}

void frmTervana::computerStep()
{
    const TurnButton shown = shownTurnButton();
    // When neither turn button is shown there is nothing to press, so the pacing stops.
    if (shown == TurnButton::None) {
        computerPace_.stop();
        return;
    }
    // The game is saved only when the step reports that it acted.
    if (computers_->step(shown))
        saveGame();
}

TurnButton frmTervana::shownTurnButton() const
{
    // isHidden looks at the button's own flag, so the answer does not depend on whether the window
    // itself is showing.
    if (!widgets_.cmdRoll->isHidden())
        return TurnButton::Roll;
    return widgets_.cmdNext->isHidden() ? TurnButton::None : TurnButton::Next;
}

void frmTervana::moveFrame()
{
    // The flag is cleared before the frame, so after it the flag is true only if this frame armed
    // a new move.
    moveRearmed_ = false;
    const bool moving = turns_->moveFrame() == MoveFrameResult::Moving;
    // A landing may have queued the next move from inside this frame; keep it.
    if (!moving && !moveRearmed_) {
        moveLoop_.stop();
        saveGame();
    }
}

} // namespace vandrel::board
