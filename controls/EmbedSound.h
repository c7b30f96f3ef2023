#pragma once

#include "PropertyBag.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace vandrel {

// A property that only works while a window is being designed, used at run time.
struct PropertyError {
    int number; // 393: read at run time; 382: set at run time
};

// Carries one complete WAV file inside the program and plays it from memory.
// The image holds the file's bytes followed by one zero byte.
class EmbedSound : public QObject {
    Q_OBJECT
public:
    enum class Mode { Design, Run };
    // A message box to show (design time only); tests capture it.
    struct Message {
        QString title;
        QString text;
        bool warning;
    };
    using MessageSink = std::function<void(const Message&)>;

    explicit EmbedSound(QObject* parent = nullptr, Mode mode = Mode::Run);
    ~EmbedSound() override;

    void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }

    QString SndFile() const;
    void setSndFile(const QString& fileName);

    bool LoopSnd() const { return loop_; }
    void setLoopSnd(bool value) { loop_ = value; }
    bool SyncSnd() const { return sync_; }
    void setSyncSnd(bool value) { sync_ = value; }
    bool StopSnd() const { return stop_; }
    void setStopSnd(bool value) { stop_ = value; }

    const QByteArray& waveImage() const { return memWav_; }

    bool PlaySound();
    bool StopSound();

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Reads a WAV file into the image (design time), reporting as a message box.
    void EmbedFile();

private:
    void show(const Message& message);

    Mode mode_;
    QString sndFile_;
    bool loop_ = false;
    bool sync_ = true;
    bool stop_ = true;
    QByteArray memWav_;
    MessageSink messageSink_;
};

// The six sound slots held by the launcher; games play them by index.
namespace SoundSlots {
inline constexpr int kCount = 6;
void attach(int slot, EmbedSound* sound);
void detachAll();
} // namespace SoundSlots

// Plays sound slot `slot`; anything past the last slot, or a missing launcher, does nothing.
void PlaySlot(unsigned char slot);

} // namespace vandrel
