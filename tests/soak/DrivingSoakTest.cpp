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

class DrivingAdapter final : public ArcadeAdapter<frmDriving> {
public:
    // The window keeps its game speed in a settings file of the soak's own and
    // throws its own clock-seeded dice: the input stream replays, the throws do not.
    DrivingAdapter(std::uint64_t seed, const QString& settingsFile)
        : ArcadeAdapter(4, seed,
                        [settingsFile](Random&) {
                            return new frmDriving(std::make_unique<LauncherSettings>(settingsFile));
                        }),
          settingsFile_(settingsFile)
    {
    }

    std::string brokenInvariant() override
    {
        frmDriving& window = game();
        const DrivingGame& model = window.game();
        const DrivingState& s = model.state();
        const FrameLoop& loop = window.frameLoop();
        Findings findings;

        findings.require(s.CarX >= 0 && s.CarX <= kCarMaxX, "the car off the screen at ", s.CarX);
        findings.require(s.CarSpeed == kNeutral || (s.CarSpeed >= s.MinSpeed && s.CarSpeed <= s.MaxSpeed), "speed ",
                         s.CarSpeed, " outside ", s.MinSpeed, "..", s.MaxSpeed);
        findings.require(s.CarFrame >= kCarStraight && s.CarFrame <= kCarLeft, "car frame ", s.CarFrame);
        findings.require(s.Damage >= 0, "damage ", s.Damage);
        findings.require(s.RoadScore >= 0 && s.MoneyCount >= 0 && s.MoneyScore >= 0 && s.BunnyCount >= 0
                             && s.BunnyPenalty >= 0,
                         "a negative count or score");
        findings.require(model.finalScores().totalScore >= 0, "total score ", model.finalScores().totalScore);
        for (const auto& kind : s.ObstacleCol) {
            for (int column : kind)
                findings.require(column >= 0 && column <= 25, "an obstacle in column ", column);
        }
        const bool driving = model.phase() == DrivingGame::Phase::Driving;
        findings.require(driving == model.running(), "running and phase disagree");
        findings.require(!driving || loop.isRunning(), "driving without a frame loop");
        findings.require(driving || !loop.isRunning(), "the frame loop runs while not driving");
        const QVariant speed = QSettings(settingsFile_, QSettings::IniFormat).value(QStringLiteral("Settings/Speed"));
        if (speed.isValid()) {
            bool number = false;
            const int value = speed.toString().toInt(&number);
            findings.require(number && value >= 1 && value <= 500, "Speed stored as ", speed.toString().toStdString());
        }

        // Reached the game: the car drove, and was steered off the middle of the road.
        noteReached(driving, s.CarX != 384);
        return findings.text();
    }

private:
    QString settingsFile_;
};

TEST(DrivingSoak, RandomInputKeepsTheRoadSoundAndTheWindowAnswering)
{
    QTemporaryDir dir;
    expectArcadeSoak<DrivingAdapter>("Driving", 0x2003, dir.filePath(QStringLiteral("VandrelPack.conf")));
}

} // namespace
