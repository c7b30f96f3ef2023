#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vandrel {

int WavClip::durationMs() const
{
    const int bytesPerSecond = format.bytesForDuration(1000000);
    return bytesPerSecond > 0 ? int(qint64(samples.size()) * 1000 / bytesPerSecond) : 0;
}

std::optional<WavClip> ParseWav(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavClip clip;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= image.size()) {
        const QByteArray id = image.mid(pos, 4);
        const quint32 length = qFromLittleEndian<quint32>(image.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (length > quint32(image.size() - body))
            return std::nullopt;
        if (id == "fmt " && length >= 16) {
            const auto* p = image.constData() + body;
            const quint16 encoding = qFromLittleEndian<quint16>(p);
            const quint16 channels = qFromLittleEndian<quint16>(p + 2);
            const quint32 rate = qFromLittleEndian<quint32>(p + 4);
            const quint16 bits = qFromLittleEndian<quint16>(p + 14);
            if (encoding != 1 || channels < 1 || channels > 2 || rate == 0 || (bits != 8 && bits != 16))
                return std::nullopt;
            clip.format.setSampleRate(int(rate));
            clip.format.setChannelCount(channels);
            clip.format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            clip.samples = image.mid(body, qsizetype(length));
            return clip;
        }
        pos = body + qsizetype(length) + (length & 1);
    }
    return std::nullopt;
}

SoundPlayer& SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

SoundPlayer::SoundPlayer() = default;

void SoundPlayer::setOutput(std::unique_ptr<AudioOutput> output)
{
    if (output_)
        output_->stop();
    output_ = std::move(output);
    playing_ = false;
    ++generation_;
}

AudioOutput& SoundPlayer::output()
{
    if (!output_) {
        output_ = std::make_unique<QtAudioOutput>();
        // This player outlives the application (it is a static); its sinks must not.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { SoundPlayer::instance().releaseOutput(); });
    }
    return *output_;
}

void SoundPlayer::releaseOutput()
{
    ++generation_;
    playing_ = false;
    if (output_)
        output_->stop();
    output_.reset();
}

bool SoundPlayer::play(const QByteArray& image, Flags flags)
{
    const std::optional<WavClip> clip = ParseWav(image);
    if (!clip)
        return false;
    if (flags.doNotStop && playing_)
        return true;
    const unsigned generation = ++generation_;
    if (flags.synchronous && !flags.loop) {
        playing_ = true;
        output().playToEnd(*clip);
        playing_ = false;
        return true;
    }
    playing_ = true;
    output().start(*clip, flags.loop, [this, generation] {
        if (generation == generation_)
            playing_ = false;
    });
    return true;
}

void SoundPlayer::stopAll()
{
    ++generation_;
    playing_ = false;
    if (output_)
        output_->stop();
}

void ExitProcess(int status)
{
    SoundPlayer::instance().releaseOutput();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

struct QtAudioOutput::Playback {
    WavClip clip;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
};

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput() { stop(); }

void QtAudioOutput::start(const WavClip& clip, bool loop, std::function<void()> finished)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        finished();
        return;
    }
    playback_ = std::make_unique<Playback>();
    Playback& playback = *playback_;
    playback.clip = clip;
    playback.buffer.setData(playback.clip.samples);
    playback.buffer.open(QIODevice::ReadOnly);
    playback.sink = std::make_unique<QAudioSink>(device, clip.format);
    QAudioSink* sink = playback.sink.get();
    QBuffer* buffer = &playback.buffer;
    connect(sink, &QAudioSink::stateChanged, sink, [sink, buffer, loop, finished](QAudio::State state) {
        if (state != QAudio::IdleState)
            return;
        if (loop) {
            buffer->seek(0);
            sink->start(buffer);
            return;
        }
        // Idle means everything was handed to the server, not that it was
        // heard: stopping now would cut off the tail still in its buffer.
        const qsizetype queued = qMax<qsizetype>(0, sink->bufferSize() - sink->bytesFree());
        const int tailMs = int(sink->format().durationForBytes(int(queued)) / 1000) + 20;
        QTimer::singleShot(tailMs, sink, finished);
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError)
        finished();
}

void QtAudioOutput::stop()
{
    if (!playback_)
        return;
    // Stopping first keeps the idle handler from firing into a dying sink.
    playback_->sink->disconnect();
    playback_->sink->stop();
    playback_.reset();
}

void QtAudioOutput::playToEnd(const WavClip& clip)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    // The whole clip goes to the server at once, so it plays while this call
    // waits: a synchronous sound blocks its caller, as asked, for its length.
    // The sink is kept afterwards, like an asynchronous one, so the server's
    // own latency does not cut off the clip's end.
    playback_ = std::make_unique<Playback>();
    playback_->clip = clip;
    playback_->sink = std::make_unique<QAudioSink>(device, clip.format);
    QAudioSink& sink = *playback_->sink;
    sink.setBufferSize(clip.samples.size());
    QIODevice* input = sink.start();
    if (!input)
        return;
    const auto started = std::chrono::steady_clock::now();
    const auto limit = started + std::chrono::milliseconds(clip.durationMs() + 1000);
    qsizetype written = 0;
    while (written < clip.samples.size() && std::chrono::steady_clock::now() < limit) {
        const qint64 n = input->write(clip.samples.constData() + written, clip.samples.size() - written);
        if (n > 0)
            written += qsizetype(n);
        else
            QThread::msleep(5);
    }
    std::this_thread::sleep_until(started + std::chrono::milliseconds(clip.durationMs()));
}

} // namespace vandrel
