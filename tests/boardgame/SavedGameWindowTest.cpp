// The board window keeps the game in progress and offers it again: Continue
// brings back every part of the screen as it stood, a game that ended is not
// offered, and a damaged save is refused whole, set aside, and answered with a
// new game and a message in the player's language.

#include "AppGlobals.h"
#include "BoardTexts.h"
#include "Dio.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "SavedGame.h"
#include "SavedGameStore.h"
#include "ScreenShows.h"
#include "ctrl_SkinableButton.h"
#include "frmTervana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <unistd.h>

using namespace vandrel;
using namespace vandrel::board;

namespace {

class SavedBoard : public ::testing::Test {
protected:
    // Every test starts from an empty temporary folder as the data home and with RunningGame set
    // to the board game.
    void SetUp() override
    {
        RunningGame = kBoardGameIndex;
        qputenv("LC_ALL", "en_GB.UTF-8");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        // Read after XDG_DATA_HOME is set, so the default store path lies inside dir.
        savePath = SavedGameStore().filePath();
    }
    void TearDown() override
    {
        // The window is closed while the environment is still as it was set up for it.
        window.reset();
        qunsetenv("LC_ALL");
        qunsetenv("XDG_DATA_HOME");
        RunningGame = 0;
    }
    // Any previous window is closed first. The language is written to the settings file before the
    // new window is built from that file.
    void open(Random& random, int language = kEnglish)
    {
        window.reset();
        QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("Settings/LangM"), QString::number(language));
        window = std::make_unique<frmTervana>(std::make_unique<LauncherSettings>(settingsFile()), &random);
        window->show();
    }
    QString settingsFile() const { return dir.filePath(QStringLiteral("VandrelPack.conf")); }
    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        // A missing widget records a non-fatal failure naming it, and null is returned.
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // An assistive tool's Press animates the click: it lands once the button comes up again.
    static void pressButton(QAbstractButton* button)
    {
        ASSERT_TRUE(pressThroughAccessibility(button));
        // Waits up to 5 s for the button to come up before going on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !button->isDown(); }, 5000));
    }
    void press(const QString& name) { pressButton(child<QAbstractButton>(name)); }
    void pressPanel(int p)
    {
        // The button inside the panel of player p.
        pressButton(child<Dio>(QStringLiteral("Picture1(%1)").arg(p))->findChild<QPushButton*>(QStringLiteral("Slika_ID1")));
    }
    void roll()
    {
        press(QStringLiteral("cmdRoll"));
        // Waits up to 10 s until the move has finished, so the next step sees the settled board.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->moveRunning(); }, 10000));
    }
    // Picks field f in the open menu, chooses a business and confirms it.
    void deal(int p, int f, int business)
    {
        pressPanel(p);
        press(QStringLiteral("Zastava(%1)").arg(f));
        child<QRadioButton>(QStringLiteral("Posao_op(%1)").arg(business))->setChecked(true);
        press(QStringLiteral("Prihvati_p"));
    }
    void startWith(int players)
    {
        child<QRadioButton>(QStringLiteral("Odabir(%1)").arg(players))->setChecked(true);
        press(QStringLiteral("cmdStartGame"));
    }
    QByteArray savedBytes()
    {
        // Flushed first so that any pending save is on disk before it is read; empty when there is
        // no file.
        window->savedGames().flush();
        QFile file(savePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList setAside() const
    {
        // Hidden and system entries are listed too, so a set-aside link or directory is found as
        // well.
        return QDir(QFileInfo(savePath).path())
            .entryList({QStringLiteral("tervana-game.refused-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
    }
    // The whole window as its paints left it, with no control showing the focus.
    QImage screen() const
    {
        // Clearing the focus keeps a focus frame out of the image, so two screens of the same game
        // can compare equal.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        return onScreen(window.get());
    }

    // Declared before window, so it is destroyed after it.
    QTemporaryDir dir;
    QString savePath;
    std::unique_ptr<frmTervana> window;
};

TEST_F(SavedBoard, ContinueShowsTheGameAsItStoodOnEveryPartOfTheScreen)
{
    ScriptedRandom dice;
    open(dice);
    EXPECT_TRUE(child(QStringLiteral("cmdContinue"))->isHidden()) << "nothing to continue yet";
    child<QLineEdit>(QStringLiteral("Ime_ID(1)"))->setText(QStringLiteral("Ana"));
    child<QLineEdit>(QStringLiteral("Ime_ID(2)"))->setText(QStringLiteral("Ivo"));
    child<QCheckBox>(QStringLiteral("pravila"))->setChecked(false);
    startWith(3);

    dice.pushBelow(0, 6);
    dice.pushBelow(1, 6);
    roll(); // Ana: Go to Brazil, on offer
    deal(1, 4, BuyProperty);
    // Haiti in other hands completes the group, so Brazil may be built on.
    BoardState& state = window->state();
    state.Owner(2) = 2;
    state.Capital(2) += Price(2) / 2;
    deal(1, 4, BuyBuilding);
    press(QStringLiteral("Prihvati_p")); // nothing chosen: the menu closes
    press(QStringLiteral("cmdNext"));
    press(QStringLiteral("Zastava(4)")); // Ivo looks at Brazil's card
    dice.pushBelow(0, 6);
    dice.pushBelow(2, 6);
    roll(); // Ivo: Go to the property tax
    ASSERT_EQ(state.Buildings(4), 1);
    ASSERT_EQ(state.Position(2), 5);

    // The first screen() call only clears the focus; the repaint then lets before be grabbed
    // without a focus frame.
    static_cast<void>(screen());
    window->repaint();
    const QImage before = onScreen(window.get());
    const QString message = child<QLabel>(QStringLiteral("Tekst_poruke"))->text();
    ASSERT_EQ(message, QStringLiteral(" Pay 200 for the property tax."));
    const QByteArray saved = savedBytes();
    ASSERT_FALSE(saved.isEmpty());

    // Fresh dice for the second window, so only the saved game can bring the board back.
    ScriptedRandom otherDice;
    open(otherDice);
    auto* resume = child<ctrl_SkinableButton>(QStringLiteral("cmdContinue"));
    ASSERT_TRUE(resume->isVisible());
    EXPECT_EQ(resume->Caption(), QStringLiteral("Continue"));
    EXPECT_TRUE(child(QStringLiteral("Tekst_poruke"))->isHidden()) << "a good save is offered without a word";
    // The screen before Continue; after must differ from it, which proves Continue changed what is
    // shown.
    const QImage setUp = screen();
    press(QStringLiteral("cmdContinue"));
    // Polled for up to 3 s, since the screen may take several paints to settle.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen() == before; }, 3000)) << "the screen differs after Continue";
    const QImage after = screen();
    if (after != before) {
        // On a mismatch the differing pixels are counted and the image is written into the
        // temporary folder.
        int differ = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                differ += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        ADD_FAILURE() << differ << " pixels differ";
        after.save(dir.filePath(QStringLiteral("after.png")));
    }
    EXPECT_NE(after, setUp);
    EXPECT_EQ(child<QLabel>(QStringLiteral("Tekst_poruke"))->text(), message);
    EXPECT_TRUE(child(QStringLiteral("cmdNext"))->isVisible());
    EXPECT_FALSE(child(QStringLiteral("cmdRoll"))->isVisible());
    EXPECT_EQ(child<Dio>(QStringLiteral("Picture1(1)"))->Imee(), QStringLiteral("Ana "));
    // Continue by itself must not rewrite the file.
    EXPECT_EQ(savedBytes(), saved) << "Continue alone changed the save";
}

// The computer's seat is part of the game: Continue gives it back, its turn
// goes on by itself, and each of its actions is kept like a person's.
TEST_F(SavedBoard, AComputersSeatComesBackWithContinueAndPlaysOnAndIsSaved)
{
    ClockSeededRandom dice(21);
    open(dice);
    press(QStringLiteral("seatKind(2)"));
    startWith(2);
    // A long pace keeps the computer from acting before the first window closes.
    window->setComputerPace(60000); // the computer waits while the window closes
    roll();
    press(QStringLiteral("cmdNext"));
    ASSERT_EQ(window->state().CurrentPlayer, 2);
    const std::optional<SavedGame> atItsTurn = SavedGame::fromJson(savedBytes());
    ASSERT_TRUE(atItsTurn);
    ASSERT_EQ(atItsTurn->currentPlayer, 2);
    // players[1] is player 2, whose seat was switched to the computer.
    EXPECT_EQ(atItsTurn->players[1].seat, SeatKind::Computer);

    ClockSeededRandom otherDice(22);
    open(otherDice);
    // A new window's set-up offers people's seats until Continue is pressed.
    EXPECT_EQ(child<QPushButton>(QStringLiteral("seatKind(2)"))->text(), QStringLiteral("Human"))
        << "a new window offers people's seats";
    press(QStringLiteral("cmdContinue"));
    EXPECT_EQ(window->state().Seat(2), SeatKind::Computer);
    EXPECT_EQ(child<QPushButton>(QStringLiteral("seatKind(2)"))->text(), QStringLiteral("Computer"))
        << "the set-up dialog does not show the continued game's seats";
    EXPECT_FALSE(child<ctrl_SkinableButton>(QStringLiteral("cmdRoll"))->Enabled()) << "the person may roll for the computer";
    ASSERT_TRUE(window->computerPaceRunning()) << "the continued computer does not play";
    // A short pace, then up to 20 s for the turn to come back to player 1.
    window->setComputerPace(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->state().CurrentPlayer == 1; }, 20000))
        << "the computer's turn did not go on";

    const std::optional<SavedGame> after = SavedGame::fromJson(savedBytes());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->currentPlayer, 1) << "the computer's Next was not saved";
    EXPECT_EQ(after->screen.turnButton, TurnButton::Roll);
    EXPECT_EQ(after->screen.message, child<QLabel>(QStringLiteral("Tekst_poruke"))->text().toStdString());
}

TEST_F(SavedBoard, AnEndedGameIsNotOfferedAndANewGameReplacesTheSaveOnlyOnceItStarts)
{
    ClockSeededRandom dice(8);
    open(dice, kCroatian);
    startWith(2);
    roll();
    const QByteArray firstGame = savedBytes();
    ASSERT_TRUE(SavedGame::fromJson(firstGame));

    // New Game keeps the save until OK and offers it meanwhile.
    press(QStringLiteral("cmdNewGame"));
    auto* resume = child<ctrl_SkinableButton>(QStringLiteral("cmdContinue"));
    EXPECT_TRUE(resume->isVisible());
    // The caption follows the language chosen in open.
    EXPECT_EQ(resume->Caption(), QStringLiteral("Nastavi"));
    EXPECT_EQ(savedBytes(), firstGame);
    startWith(2);
    const QByteArray secondGame = savedBytes();
    EXPECT_NE(secondGame, firstGame);
    // The second game's save replaced the first and holds its first player on kGoField.
    EXPECT_EQ(SavedGame::fromJson(secondGame)->players[0].position, kGoField);

    // After his first move the first player declares bankruptcy: the game of two is over.
    roll();
    pressPanel(1);
    child<QRadioButton>(QStringLiteral("Posao_op(%1)").arg(GoBankrupt))->setChecked(true);
    press(QStringLiteral("Prihvati_p"));
    ASSERT_TRUE(child(QStringLiteral("cmdRoll"))->isHidden() && child(QStringLiteral("cmdNext"))->isHidden());
    // The ended game's save is deleted, not just emptied.
    EXPECT_TRUE(savedBytes().isEmpty());
    EXPECT_FALSE(QFile::exists(savePath));
    // A new window on the same folder offers no Continue.
    open(dice, kCroatian);
    EXPECT_TRUE(child(QStringLiteral("cmdContinue"))->isHidden());
}

struct DamagedSave {
    const char* what;
    std::function<void(const QString& path, const QByteArray& good)> make;
    // false for cases whose result cannot be read back as bytes: a directory, a link and an
    // unreadable file.
    bool keptAsWritten = true; // the file set aside holds what was written
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray edited(const QByteArray& good, const std::function<void(QJsonObject&)>& edit)
{
    // Parses good, applies edit and serialises it again.
    QJsonObject game = QJsonDocument::fromJson(good).object();
    edit(game);
    return QJsonDocument(game).toJson();
}

std::function<void(const QString&, const QByteArray&)> writing(std::function<QByteArray(const QByteArray&)> damage)
{
    // Turns a change of the good bytes into a make function that writes the result to the save
    // path.
    return [damage](const QString& path, const QByteArray& good) { writeFile(path, damage(good)); };
}

std::function<QByteArray(const QByteArray&)> entry(const char* table, int index, QJsonValue value)
{
    // value is captured by copy, so the returned function stays usable after entry returns.
    return [=](const QByteArray& good) {
        return edited(good, [&](QJsonObject& game) {
            const QString key = QString::fromLatin1(table);
            QJsonArray list = game[key].toArray();
            list[index] = value;
            game[key] = list;
        });
    };
}

std::function<QByteArray(const QByteArray&)> playerEntry(const char* key, QJsonValue value)
{
    return [=](const QByteArray& good) {
        return edited(good, [&](QJsonObject& game) {
            QJsonArray players = game[QStringLiteral("players")].toArray();
            QJsonObject first = players[0].toObject();
            first[QString::fromLatin1(key)] = value;
            players[0] = first;
            game[QStringLiteral("players")] = players;
        });
    };
}

std::vector<DamagedSave> damagedSaves()
{
    std::vector<DamagedSave> cases;
    // Tenths 1 to 9; the empty file is its own case below.
    for (int tenth = 1; tenth < 10; ++tenth)
        cases.push_back({"truncated", writing([tenth](const QByteArray& good) { return good.left(good.size() * tenth / 10); })});
    cases.push_back({"empty", writing([](const QByteArray&) { return QByteArray(); })});
    cases.push_back({"random bytes", writing([](const QByteArray&) {
                         std::mt19937 noise(9);
                         QByteArray bytes(3000, '\0');
                         for (char& byte : bytes)
                             byte = char(noise());
                         return bytes;
                     })});
    cases.push_back({"not a save", writing([](const QByteArray&) { return QByteArray("{\"hello\": \"world\"}\n"); })});
    cases.push_back({"a newer version", writing([](const QByteArray& good) {
                         return edited(good, [](QJsonObject& game) { game[QStringLiteral("version")] = 2; });
                     })});
    cases.push_back({"owner 9", writing(entry("owner", 1, 9))});
    cases.push_back({"negative buildings", writing(entry("buildings", 1, -1))});
    cases.push_back({"a duplicated card", writing([](const QByteArray& good) {
                         const QJsonArray deck = QJsonDocument::fromJson(good).object()[QStringLiteral("deck")].toArray();
                         // Copies the card at index 0 into index 1.
                         return entry("deck", 1, deck[0])(good);
                     })});
    cases.push_back({"position 0", writing(playerEntry("position", 0))});
    cases.push_back({"position 41", writing(playerEntry("position", 41))});
    cases.push_back({"a name of 10 MB", writing(playerEntry("name", QString(10 * 1024 * 1024, QLatin1Char('n'))))});
    cases.push_back({"a generator state it never wrote", writing([](const QByteArray& good) {
                         return edited(good, [](QJsonObject& game) { game[QStringLiteral("random")] = QStringLiteral("1 2 3"); });
                     })});
    cases.push_back({"a directory in its place",
                     [](const QString& path, const QByteArray&) { ASSERT_TRUE(QDir().mkdir(path)); }, false});
    // A symbolic link pointing to its own path, so following it cannot reach a file.
    cases.push_back({"a link to itself",
                     [](const QString& path, const QByteArray&) { ASSERT_TRUE(QFile::link(path, path)); }, false});
    if (geteuid() != 0) // the superuser reads a file of mode 000 all the same
        cases.push_back({"an unreadable file", [](const QString& path, const QByteArray& good) {
                             writeFile(path, good);
                             ASSERT_TRUE(QFile::setPermissions(path, {}));
                         }, false});
    return cases;
}

TEST_F(SavedBoard, ADamagedSaveIsRefusedWholeSetAsideAndANewGameIsSetUpInEitherLanguage)
{
    ClockSeededRandom dice(21);
    open(dice);
    startWith(3);
    roll();
    const QByteArray good = savedBytes();
    std::string why;
    ASSERT_TRUE(SavedGame::fromJson(good, &why)) << why;

    // Every damaged save is tried once in each language.
    for (const DamagedSave& damage : damagedSaves()) {
        for (const int language : {kEnglish, kCroatian}) {
            SCOPED_TRACE(std::string(damage.what) + (language == kCroatian ? ", in Croatian" : ", in English"));
            window.reset();
            const QDir folder = QFileInfo(savePath).dir();
            // Entries set aside by the previous case are removed so exactly one is expected
            // afterwards. A link to a directory is removed as a link, so its target is not
            // emptied.
            for (const QString& aside : setAside()) {
                const QFileInfo entry(folder.filePath(aside));
                if (entry.isDir() && !entry.isSymLink())
                    QDir(entry.filePath()).removeRecursively();
                else
                    QFile::remove(entry.filePath());
            }
            QFile::remove(savePath);
            damage.make(savePath, good);
            // What was actually written, to compare with the file set aside; empty when it cannot
            // be read.
            QFile written(savePath);
            const QByteArray bytes = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();

            ::testing::internal::CaptureStderr();
            open(dice, language);
            const std::string reported = ::testing::internal::GetCapturedStderr();
            EXPECT_NE(reported.find("refused"), std::string::npos) << reported;

            EXPECT_TRUE(child(QStringLiteral("cmdContinue"))->isHidden());
            auto* message = child<QLabel>(QStringLiteral("Tekst_poruke"));
            EXPECT_TRUE(message->isVisible());
            // The expected message is taken from kSavedGameRefused at the window's language.
            EXPECT_EQ(message->text(), QString::fromUtf8(kSavedGameRefused[std::size_t(language)].data()));
            EXPECT_TRUE(child(QStringLiteral("Picture3"))->isVisible()) << "the set-up dialog";
            EXPECT_EQ(window->state().GameStarted, 0);
            EXPECT_EQ(window->state().Owner(4), kBank) << "nothing of the damaged game was restored";

            // exists() follows links, and a link to itself does not exist that way, so isSymLink
            // is checked as well.
            EXPECT_FALSE(QFileInfo(savePath).exists() || QFileInfo(savePath).isSymLink()) << "left in place";
            const QStringList aside = setAside();
            ASSERT_EQ(aside.size(), 1);
            // The file set aside must hold exactly the bytes that were written, unchanged.
            if (damage.keptAsWritten) {
                QFile kept(folder.filePath(aside.front()));
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), bytes) << "the refused file was changed";
            }
        }
    }

    // The new game is kept as usual.
    startWith(2);
    // The last window opened with a damaged save; a new game started in it must be saved and read
    // back.
    EXPECT_TRUE(SavedGame::fromJson(savedBytes()));
}

} // namespace
