/*
 * Tests the embedded-sound control and the shared sound player against an audio output that only
 * records what it is asked to do. The slot fixture installs that output in the SoundPlayer
 * singleton, then builds six EmbedSound controls from the slot WAV resources and attaches each to
 * its slot. Teardown reverses this order: it detaches the slots, destroys the controls, then
 * removes the output. The tests cover WAV parsing of the slot files and how clips that may or may
 * not stop another clip interact through PlaySound and PlaySlot. They also cover which properties
 * get written, the design-time-only file name, and embedding files from disk with the messages
 * that reports.
 */
#include "EmbedSound.h"
#include "SoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vandrel;

namespace {

// An audio output that remembers what it was asked to play; a clip plays
// until the test finishes it.
struct RecordingOutput final : AudioOutput {
    // The fixture owns the Log and the output only holds a reference to it, so tests can still
    // read it after the player has taken ownership of the output.
    struct Log {
        std::vector<int> startedRates;
        int stops = 0;
        // Holds the finish callback of the last clip started; calling it tells the player the clip
        // ended, which is the only way a test frees the player again.
        std::function<void()> finishCurrent;
    };
    explicit RecordingOutput(Log& log) : log(log) {}
    // Only the sample rate is logged, so tests tell clips apart by rate: slot 4 is the only one at
    // 22050.
    void start(const WavClip& clip, bool, std::function<void()> finished) override
    {
        log.startedRates.push_back(clip.format.sampleRate());
        log.finishCurrent = std::move(finished);
    }
    void stop() override { ++log.stops; }
    // Logs the rate like start but leaves finishCurrent as it was.
    void playToEnd(const WavClip& clip) override { log.startedRates.push_back(clip.format.sampleRate()); }
    Log& log;
};

// Gives an empty array when the resource cannot be opened, so a missing asset shows up as a failed
// parse or comparison.
QByteArray resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The six slots as the launcher designs them.
class SoundSlotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The output goes in before any control is built, so every play in a test reaches the log.
        SoundPlayer::instance().setOutput(std::make_unique<RecordingOutput>(log));
        for (int i = 0; i < 6; ++i) {
            PropertyBag design;
            design.writeAlways(QStringLiteral("SyncSnd"), false);
            // Slots 0, 4 and 5 may stop another clip; slots 1 to 3 may not, and the tests expect
            // those to be dropped while something plays.
            design.writeAlways(QStringLiteral("StopSnd"), i == 0 || i >= 4);
            design.writeAlways(QStringLiteral("MemWav"), resource(QStringLiteral(":/assets/slot%1.wav").arg(i)) + '\0');
            sounds[std::size_t(i)] = std::make_unique<EmbedSound>();
            sounds[std::size_t(i)]->ReadProperties(design);
            // The slot gets a raw pointer; the array keeps ownership.
            SoundSlots::attach(i, sounds[std::size_t(i)].get());
        }
    }
    void TearDown() override
    {
        // Slots are detached before the controls are destroyed so none points at a dead control;
        // the output goes last because destroying a control stops its sound through it.
        SoundSlots::detachAll();
        for (auto& sound : sounds)
            sound.reset();
        SoundPlayer::instance().setOutput(nullptr);
    }

    RecordingOutput::Log log;
    std::array<std::unique_ptr<EmbedSound>, 6> sounds;
};

TEST_F(SoundSlotsTest, TheClipsHaveTheFormatsAndLengthsOfTheSlotTable)
{
    const struct {
        int rate;
        int lengthMs;
    } table[] = {{11025, 500}, {11025, 260}, {11025, 100}, {11025, 100}, {22050, 310}, {11025, 130}};
    for (int i = 0; i < 6; ++i) {
        const QByteArray image = resource(QStringLiteral(":/assets/slot%1.wav").arg(i));
        const auto clip = ParseWav(image);
        ASSERT_TRUE(clip.has_value()) << i;
        EXPECT_EQ(clip->format.sampleRate(), table[i].rate) << i;
        EXPECT_EQ(clip->format.channelCount(), 1) << i;
        EXPECT_EQ(clip->format.sampleFormat(), QAudioFormat::UInt8) << i;
        // At 8-bit mono and 11025 Hz a millisecond is 11.025 bytes, so a length rarely lands on a
        // whole millisecond; 1 ms of slack covers that.
        EXPECT_NEAR(clip->durationMs(), table[i].lengthMs, 1) << i;
        // The launcher carries the file byte for byte, plus one zero byte.
        const QByteArray& carried = sounds[std::size_t(i)]->waveImage();
        EXPECT_EQ(carried.left(carried.size() - 1), image) << i;
        EXPECT_EQ(carried.back(), '\0') << i;
    }
}

TEST_F(SoundSlotsTest, ADoNotStopSlotIsDroppedWhileAnotherClipPlays)
{
    EXPECT_TRUE(sounds[4]->PlaySound());
    // Slot 4 may stop others and plays at once; slot 2 may not and is refused while slot 4 plays,
    // leaving only 22050 in the log.
    EXPECT_TRUE(sounds[2]->PlaySound()); // refused, still reported as played
    EXPECT_EQ(log.startedRates, (std::vector<int>{22050}));
    PlaySlot(5); // cuts slot 4 off
    EXPECT_EQ(log.startedRates, (std::vector<int>{22050, 11025}));
    // Ends slot 5's clip, so the player is idle and slot 2 is allowed to start as the third entry.
    log.finishCurrent();
    PlaySlot(2);
    EXPECT_EQ(log.startedRates.size(), 3u);
}

TEST_F(SoundSlotsTest, SlotFourCutsOffSlotTwo)
{
    // Slot 2 starts because nothing plays; slot 4 then starts over it because it may stop other
    // clips.
    PlaySlot(2);
    PlaySlot(4);
    EXPECT_EQ(log.startedRates, (std::vector<int>{11025, 22050}));
}

TEST_F(SoundSlotsTest, SlotsPastTheLastOrWithoutALauncherDoNothing)
{
    // Only slots 0 to 5 exist; after detachAll even a valid slot has no control to play.
    PlaySlot(6);
    PlaySlot(255);
    SoundSlots::detachAll();
    PlaySlot(1);
    EXPECT_TRUE(log.startedRates.empty());
}

TEST_F(SoundSlotsTest, DestroyingTheControlStopsTheSound)
{
    PlaySlot(0);
    const int stopsBefore = log.stops;
    // Destroying the playing control must call stop on the output and leave the player idle.
    sounds[0].reset();
    EXPECT_GT(log.stops, stopsBefore);
    EXPECT_FALSE(SoundPlayer::instance().isPlaying());
}

TEST_F(SoundSlotsTest, AControlWithNothingEmbeddedFailsToPlay)
{
    EmbedSound empty;
    EXPECT_FALSE(empty.PlaySound());
    EXPECT_FALSE(empty.StopSound());
    EXPECT_TRUE(log.startedRates.empty());
}

TEST(EmbedSoundProperties, DefaultsAreNotWrittenButTheImageAlwaysIs)
{
    EmbedSound sound;
    PropertyBag bag;
    sound.WriteProperties(bag);
    EXPECT_TRUE(bag.contains(QStringLiteral("MemWav")));
    EXPECT_EQ(bag.size(), 1u);
    sound.setStopSnd(false);
    sound.setLoopSnd(true);
    sound.WriteProperties(bag);
    // The fallback passed to read is the opposite of the expected value, so a missing key fails
    // the check.
    EXPECT_EQ(bag.read(QStringLiteral("StopSnd"), true), QVariant(false));
    EXPECT_EQ(bag.read(QStringLiteral("LoopSnd"), false), QVariant(true));
    // SyncSnd was never changed from its default, so it is still left out.
    EXPECT_FALSE(bag.contains(QStringLiteral("SyncSnd")));
}

TEST(EmbedSoundProperties, FileNameWorksOnlyWhileDesigning)
{
    EmbedSound running;
    // A default-built control is in run mode: reading the file name throws 393 and setting it
    // throws 382.
    try {
        (void)running.SndFile();
        ADD_FAILURE() << "reading SndFile at run time must fail";
    } catch (const PropertyError& error) {
        EXPECT_EQ(error.number, 393);
    }
    try {
        running.setSndFile(QStringLiteral("x.wav"));
        ADD_FAILURE() << "setting SndFile at run time must fail";
    } catch (const PropertyError& error) {
        EXPECT_EQ(error.number, 382);
    }
}

class EmbedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages are collected here instead of being shown, so tests can check their text and
        // kind.
        sound.setMessageSink([this](const EmbedSound::Message& message) { messages.push_back(message); });
    }
    QString writeFile(const char* name, qsizetype size)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'w'));
        return path;
    }
    QTemporaryDir dir;
    EmbedSound sound{nullptr, EmbedSound::Mode::Design};
    std::vector<EmbedSound::Message> messages;
};

TEST_F(EmbedFileTest, AFileOf3002BytesIsEmbeddedWithATrailingZero)
{
    const QString path = writeFile("clip.wav", 3002);
    sound.setSndFile(path);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(messages[0].warning);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("File ") + path + QStringLiteral(" was successfully embed.\r\nFile Size : 2 Kb."));
    // 3002 file bytes plus the one added zero byte.
    ASSERT_EQ(sound.waveImage().size(), 3003);
    EXPECT_EQ(sound.waveImage().back(), '\0');
    EXPECT_EQ(sound.SndFile(), path);
}

TEST_F(EmbedFileTest, EmptyAndMissingFilesWarnAndKeepThePreviousImage)
{
    sound.setSndFile(writeFile("good.wav", 10));
    messages.clear();

    sound.setSndFile(writeFile("empty.wav", 0));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].warning);
    EXPECT_EQ(messages[0].title, QStringLiteral("EmbedSound Error"));
    EXPECT_EQ(messages[0].text, QStringLiteral("An error occured.\r\n"));
    // 11 is the 10 bytes of good.wav plus its zero byte, so the empty file replaced nothing.
    EXPECT_EQ(sound.waveImage().size(), 11);

    sound.setSndFile(dir.filePath(QStringLiteral("missing.wav")));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].text.startsWith(QStringLiteral("An error occured.\r\n")));
    // The missing-file message carries extra text after the common prefix.
    EXPECT_GT(messages[1].text.size(), QStringLiteral("An error occured.\r\n").size());
    EXPECT_EQ(sound.waveImage().size(), 11);
}

TEST(WavParsing, RejectsWhatIsNotPcmWave)
{
    EXPECT_FALSE(ParseWav(QByteArray()).has_value());
    // Sixteen bytes: a RIFF header that ends right after the fmt chunk id.
    EXPECT_FALSE(ParseWav(QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16)).has_value());
    QByteArray truncated = resource(QStringLiteral(":/assets/slot2.wav"));
    truncated.chop(40); // the data chunk now claims more than is there
    EXPECT_FALSE(ParseWav(truncated).has_value());
}

} // namespace
