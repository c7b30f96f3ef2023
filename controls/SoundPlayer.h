#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace vandrel {

// The sample data and format of a RIFF/WAVE image held in memory.
struct WavClip {
    QAudioFormat format;
    QByteArray samples;
    int durationMs() const;
};
// Reads a PCM WAV image (8 or 16 bits, mono or stereo); nothing for anything else.
std::optional<WavClip> ParseWav(const QByteArray& image);

// What plays the samples: the desktop's audio server in the program, a
// recorder in tests.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts playing clip (replacing anything that plays); finished is called
    // when a non-looping clip has played to its end.
    virtual void start(const WavClip& clip, bool loop, std::function<void()> finished) = 0;
    virtual void stop() = 0;
    // Plays clip and returns when it has been played (synchronous sounds).
    virtual void playToEnd(const WavClip& clip) = 0;
};

// The process's one sound player: one clip at a time, like the system player
// the pack was made for.
class SoundPlayer {
public:
    struct Flags {
        bool loop = false;
        bool synchronous = false;
        bool doNotStop = false; // refuse while a clip plays instead of cutting it off
    };

    static SoundPlayer& instance();
    // Replaces the output (tests install a recorder); nullptr restores the default.
    void setOutput(std::unique_ptr<AudioOutput> output);

    // Plays the WAV image; returns false only when the image cannot be played.
    // A refused do-not-stop request still counts as handled.
    bool play(const QByteArray& image, Flags flags);
    void stopAll();
    bool isPlaying() const { return playing_; }
    // Stops and destroys the output. Runs as the application ends, before the
    // audio back end it plays through is torn down: a sink destroyed after
    // that makes the audio library abort.
    void releaseOutput();

private:
    SoundPlayer();
    AudioOutput& output();

    std::unique_ptr<AudioOutput> output_;
    bool playing_ = false;
    unsigned generation_ = 0;
};

// Ends the process with status once the application object is gone. Qt
// Multimedia's PulseAudio engine, torn down among the static destructors,
// releases its connection while its mainloop thread may still be handling a
// message from the server, and the audio library then aborts. Output is
// flushed (and, in sanitized builds, leaks are checked) first; the remaining
// static destructors are skipped, as nothing of the pack's waits on them.
[[noreturn]] void ExitProcess(int status);

// Plays through Qt Multimedia on the desktop's audio server. Without an
// audio device the sound is silently missing. Everything that talks to the
// server runs on a thread of its own: a server that stops answering holds up
// the sound, never the caller.
class QtAudioOutput final : public QObject, public AudioOutput {
    Q_OBJECT
public:
    QtAudioOutput();
    ~QtAudioOutput() override;
    void start(const WavClip& clip, bool loop, std::function<void()> finished) override;
    void stop() override;
    void playToEnd(const WavClip& clip) override;

private:
    struct Request;
    struct Shared;
    void post(Request request);

    std::unique_ptr<Shared> shared_;
};

} // namespace vandrel
