/*
 * Drives a driving-game window with seeded random input and checks the car, the counters, the game
 * phase against the frame loop, and the stored speed. Each window is built with a LauncherSettings
 * on a settings file in a temporary folder that the adapter owns, so nothing is shared with other
 * runs. `brokenInvariant` reads that file again on each check, so it sees only what the window has
 * written.
 */
#include "ArcadeAdapter.h"
#include "FrameLoop.h"
#include "LauncherSettings.h"
#include "frmDriving.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::soak;
using namespace vandrel::driving;

namespace {

// Made before the adapter opens its first window, which reads the file.
struct SettingsFolder {
    // Declared before settingsFile, whose initialiser reads it, so the folder exists before the
    // path is taken from it.
    QTemporaryDir dir;
    QString settingsFile = dir.filePath(QStringLiteral("VandrelPack.conf"));
};

// The window keeps its game speed in a settings file of the adapter's own, so
// every run starts from the default speed.
class DrivingAdapter final : private SettingsFolder, public ArcadeAdapter<frmDriving> {
public:
    // The factory captures this to read settingsFile, which is valid because the SettingsFolder
    // base is built before ArcadeAdapter.
    explicit DrivingAdapter(std::uint64_t seed)
        : ArcadeAdapter(4, seed, [this](Random& random) {
              // Each new window gets its own LauncherSettings on the same file, so a reopened
              // window reads what the last one stored.
              return new frmDriving(std::make_unique<LauncherSettings>(settingsFile), &random);
          })
    {
    }

    bool gameRunning() override { return game().game().running(); }
    // Paused and Over are phases of the model rather than separate flags.
    bool gamePaused() override { return game().game().phase() == DrivingGame::Phase::Paused; }
    bool gameOver() override { return game().game().phase() == DrivingGame::Phase::Over; }

    std::string brokenInvariant() override
    {
        frmDriving& window = game();
        const DrivingGame& model = window.game();
        const DrivingState& s = model.state();
        const FrameLoop& loop = window.frameLoop();
        Findings findings;

        findings.require(s.CarX >= 0 && s.CarX <= kCarMaxX, "the car off the screen at ", s.CarX);
        // kNeutral is exempt from the range, so a car in neutral passes even below MinSpeed.
        findings.require(s.CarSpeed == kNeutral || (s.CarSpeed >= s.MinSpeed && s.CarSpeed <= s.MaxSpeed), "speed ",
                         s.CarSpeed, " outside ", s.MinSpeed, "..", s.MaxSpeed);
        findings.require(s.CarFrame >= kCarStraight && s.CarFrame <= kCarLeft, "car frame ", s.CarFrame);
        findings.require(s.Damage >= 0, "damage ", s.Damage);
        findings.require(s.RoadScore >= 0 && s.MoneyCount >= 0 && s.MoneyScore >= 0 && s.BunnyCount >= 0
                             && s.BunnyPenalty >= 0,
                         "a negative count or score");
        findings.require(model.finalScores().totalScore >= 0, "total score ", model.finalScores().totalScore);
        // ObstacleCol holds one list of columns per obstacle kind; every column must lie in 0..25
        // inclusive.
        for (const auto& kind : s.ObstacleCol) {
            for (int column : kind)
                findings.require(column >= 0 && column <= 25, "an obstacle in column ", column);
        }
        // Driving, running and a live frame loop must all agree: any one without the others is
        // reported.
        const bool driving = model.phase() == DrivingGame::Phase::Driving;
        findings.require(driving == model.running(), "running and phase disagree");
        findings.require(!driving || loop.isRunning(), "driving without a frame loop");
        findings.require(driving || !loop.isRunning(), "the frame loop runs while not driving");
        // A fresh QSettings reads the file itself, not the window's copy of it.
        const QVariant speed = QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Settings/Speed"));
        // A missing key passes; a present one must parse as an integer from 1 to 500, so "0" or
        // "fast" fails.
        if (speed.isValid()) {
            bool number = false;
            const int value = speed.toString().toInt(&number);
            findings.require(number && value >= 1 && value <= 500, "Speed stored as ", speed.toString().toStdString());
        }

        // Reached the game: the car drove, and was steered off the middle of the road.
        noteReached(driving, s.CarX != 384);
        return findings.text();
    }

};

TEST(DrivingSoak, RandomInputKeepsTheRoadSoundAndTheWindowAnswering)
{
    // Seed 0x2003 soaks the window until it meets the arcade minimum of reach.
    expectArcadeSoak<DrivingAdapter>("Driving", 0x2003, kArcadeMinimum);
}

// The same seed over 1500 events must replay the same run.
TEST(DrivingSoak, ASeedReplaysTheRunExactly) { expectReplay<DrivingAdapter>(0x2003, 1500); }

} // namespace
