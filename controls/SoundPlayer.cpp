#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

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

namespace {

// One clip playing; created, used and destroyed on the audio thread only.
struct Playback {
    WavClip clip;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
};

} // namespace

struct QtAudioOutput::Request {
    enum class Kind { Start, Stop, PlayToEnd, Quit };
    explicit Request(Kind kind, WavClip clip = {}, bool loop = false, std::function<void()> finished = {})
        : kind(kind), clip(std::move(clip)), loop(loop), finished(std::move(finished))
    {
    }
    Kind kind;
    WavClip clip;
    bool loop;
    std::function<void()> finished;
};

// The caller's side and the audio thread meet here. The mutex guards the
// pending request and the owner; the playback belongs to the audio thread.
struct QtAudioOutput::Shared {
    std::mutex mutex;
    // Each request replaces whatever plays, so only the newest one matters:
    // a server that answers late gets one request, not a backlog.
    std::optional<Request> pending;
    bool scheduled = false;
    QObject* owner = nullptr; // receives the finished notices; null once gone
    QThread thread;
    QObject context; // lives on the audio thread
    std::unique_ptr<Playback> playback;

    void serve();
    void start(const WavClip& clip, bool loop, std::function<void()> finished);
    void stop();
    void playToEnd(const WavClip& clip);
    void notify(std::function<void()> finished);
};

QtAudioOutput::QtAudioOutput() : shared_(std::make_unique<Shared>())
{
    shared_->owner = this;
    shared_->thread.setObjectName(QStringLiteral("vandrel-audio"));
    shared_->context.moveToThread(&shared_->thread);
    shared_->thread.start();
}

QtAudioOutput::~QtAudioOutput()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->owner = nullptr;
    }
    post(Request(Request::Kind::Quit));
    // A server that stopped answering can hold the audio thread for ever; the
    // program does not wait for it. What the thread still uses stays alive
    // (and reachable) until the process ends.
    if (!shared_->thread.wait(QDeadlineTimer(1000))) {
        static std::vector<Shared*> abandoned;
        abandoned.push_back(shared_.release());
    }
}

void QtAudioOutput::post(Request request)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->pending = std::move(request);
    if (shared_->scheduled)
        return;
    shared_->scheduled = true;
    Shared* shared = shared_.get();
    QMetaObject::invokeMethod(&shared->context, [shared] { shared->serve(); }, Qt::QueuedConnection);
}

void QtAudioOutput::start(const WavClip& clip, bool loop, std::function<void()> finished)
{
    post(Request(Request::Kind::Start, clip, loop, std::move(finished)));
}

void QtAudioOutput::stop() { post(Request(Request::Kind::Stop)); }

void QtAudioOutput::playToEnd(const WavClip& clip)
{
    // A synchronous sound blocks its caller for its length, as asked, even
    // when the server is slow to take it.
    post(Request(Request::Kind::PlayToEnd, clip));
    std::this_thread::sleep_for(std::chrono::milliseconds(clip.durationMs()));
}

void QtAudioOutput::Shared::serve()
{
    std::optional<Request> request;
    {
        const std::lock_guard lock(mutex);
        request.swap(pending);
        scheduled = false;
    }
    if (!request)
        return;
    switch (request->kind) {
    case Request::Kind::Start:
        start(request->clip, request->loop, std::move(request->finished));
        break;
    case Request::Kind::Stop:
        stop();
        break;
    case Request::Kind::PlayToEnd:
        playToEnd(request->clip);
        break;
    case Request::Kind::Quit:
        stop();
        thread.quit();
        break;
    }
}

void QtAudioOutput::Shared::notify(std::function<void()> finished)
{
    const std::lock_guard lock(mutex);
    if (owner)
        QMetaObject::invokeMethod(owner, std::move(finished), Qt::QueuedConnection);
}

void QtAudioOutput::Shared::start(const WavClip& clip, bool loop, std::function<void()> finished)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        notify(std::move(finished));
        return;
    }
    playback = std::make_unique<Playback>();
    playback->clip = clip;
    playback->buffer.setData(playback->clip.samples);
    playback->buffer.open(QIODevice::ReadOnly);
    playback->sink = std::make_unique<QAudioSink>(device, clip.format);
    QAudioSink* sink = playback->sink.get();
    QBuffer* buffer = &playback->buffer;
    const auto done = [this, finished] { notify(finished); };
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, buffer, loop, done](QAudio::State state) {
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
        QTimer::singleShot(tailMs, sink, done);
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError)
        done();
}

void QtAudioOutput::Shared::stop()
{
    if (!playback)
        return;
    // Stopping first keeps the idle handler from firing into a dying sink.
    playback->sink->disconnect();
    playback->sink->stop();
    playback.reset();
}

void QtAudioOutput::Shared::playToEnd(const WavClip& clip)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    // The whole clip goes to the server at once. The sink is kept afterwards,
    // like an asynchronous one, so the server's own latency does not cut off
    // the clip's end.
    playback = std::make_unique<Playback>();
    playback->clip = clip;
    playback->sink = std::make_unique<QAudioSink>(device, clip.format);
    QAudioSink& sink = *playback->sink;
    sink.setBufferSize(clip.samples.size());
    QIODevice* input = sink.start();
    if (!input)
        return;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(clip.durationMs() + 1000);
    qsizetype written = 0;
    while (written < clip.samples.size() && std::chrono::steady_clock::now() < limit) {
        const qint64 n = input->write(clip.samples.constData() + written, clip.samples.size() - written);
        if (n > 0)
            written += qsizetype(n);
        else
            QThread::msleep(5);
    }
}

} // namespace vandrel
