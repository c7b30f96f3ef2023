/*
 * Keeps a WAV file's bytes in memory and plays them through the shared SoundPlayer. The bytes come
 * from disk at design time or from stored properties. EmbedFile reads the named file, appends one
 * zero byte and reports the outcome as a message, through the sink when one is set. PlaySound
 * strips that byte again before handing the bytes to the player. A fixed table of guarded pointers
 * lets PlaySlot play a sound by index.
 */
#include "EmbedSound.h"

#include "SoundPlayer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <array>

namespace vandrel {

namespace {
const QString kErrorTitle = QStringLiteral("EmbedSound Error");
const QString kErrorText = QStringLiteral("An error occured.");

// A function-local static, so the table exists on first use; each QPointer reads as null once its
// sound is destroyed, which PlaySlot skips.
std::array<QPointer<EmbedSound>, SoundSlots::kCount>& slotTable()
{
    static std::array<QPointer<EmbedSound>, SoundSlots::kCount> table;
    return table;
}
} // namespace

EmbedSound::EmbedSound(QObject* parent, Mode mode) : QObject(parent), mode_(mode) {}

// The player is shared, so this stops every sound it has going, not only this one's.
EmbedSound::~EmbedSound() { StopSound(); }

QString EmbedSound::SndFile() const
{
    if (mode_ == Mode::Run)
        throw PropertyError{393};
    return sndFile_;
}

void EmbedSound::setSndFile(const QString& fileName)
{
    if (mode_ == Mode::Run)
        throw PropertyError{382};
    sndFile_ = fileName;
    EmbedFile();
}

void EmbedSound::EmbedFile()
{
    QFile file(sndFile_);
    const QFileInfo info(sndFile_);
    // An existing empty file is refused before opening, and its message carries no error text.
    if (info.exists() && info.isFile() && info.size() == 0) {
        show({kErrorTitle, kErrorText + QStringLiteral("\r\n"), true});
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        show({kErrorTitle, kErrorText + QStringLiteral("\r\n") + file.errorString(), true});
        return;
    }
    QByteArray bytes = file.readAll();
    // A read that fails partway returns here, so a partial read never replaces the image.
    if (file.error() != QFileDevice::NoError) {
        show({kErrorTitle, kErrorText + QStringLiteral("\r\n") + file.errorString(), true});
        return;
    }
    // The size is taken before the zero byte and shown in whole KB rounded down; for example, 3000
    // bytes shows as 2 Kb.
    const qsizetype n = bytes.size();
    bytes.append('\0');
    memWav_ = bytes;
    const QString title = QApplication::applicationName();
    show({title,
          QStringLiteral("File ") + sndFile_ + QStringLiteral(" was successfully embed.") + QStringLiteral("\r\n")
              + QStringLiteral("File Size : ") + QString::number(n / 1024) + QStringLiteral(" Kb."),
          false});
}

void EmbedSound::show(const Message& message)
{
    if (messageSink_) {
        messageSink_(message);
        return;
    }
    // Without a sink the box is non-modal and deletes itself on close; open() does not wait for
    // it.
    auto* box = new QMessageBox(message.warning ? QMessageBox::Warning : QMessageBox::NoIcon, message.title,
                                message.text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// An image under two bytes holds no file once the zero byte is stripped, so nothing plays.
bool EmbedSound::PlaySound()
{
    // Strip the trailing zero byte the image carries.
    if (memWav_.size() < 2)
        return false;
    SoundPlayer::Flags flags;
    flags.loop = loop_;
    flags.synchronous = sync_;
    // With StopSnd off, a sound already playing is left alone and this one is skipped.
    flags.doNotStop = !stop_;
    return SoundPlayer::instance().play(memWav_.left(memWav_.size() - 1), flags);
}

bool EmbedSound::StopSound()
{
    SoundPlayer::instance().stopAll();
    // Always reports false, whatever the player did.
    return false;
}

void EmbedSound::ReadProperties(const PropertyBag& bag)
{
    sndFile_ = bag.read(QStringLiteral("SndFile"), QString()).toString();
    loop_ = bag.read(QStringLiteral("LoopSnd"), false).toBool();
    sync_ = bag.read(QStringLiteral("SyncSnd"), true).toBool();
    stop_ = bag.read(QStringLiteral("StopSnd"), true).toBool();
    // The image is taken as stored, trailing zero byte included, as WriteProperties wrote it.
    memWav_ = bag.read(QStringLiteral("MemWav"), QByteArray()).toByteArray();
}

void EmbedSound::WriteProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("SndFile"), sndFile_, QString());
    bag.write(QStringLiteral("LoopSnd"), loop_, false);
    bag.write(QStringLiteral("SyncSnd"), sync_, true);
    bag.write(QStringLiteral("StopSnd"), stop_, true);
    // Unlike the other properties, the image is written even when it is empty.
    bag.writeAlways(QStringLiteral("MemWav"), memWav_);
}

void SoundSlots::attach(int slot, EmbedSound* sound)
{
    // Slots outside 0 to 5 are ignored without notice.
    if (slot >= 0 && slot < kCount)
        slotTable()[std::size_t(slot)] = sound;
}

// Only the pointers are cleared; the sounds themselves stay alive.
void SoundSlots::detachAll() { slotTable().fill(nullptr); }

void PlaySlot(unsigned char slot)
{
    // The slot is unsigned, so only the upper bound needs checking.
    if (slot >= SoundSlots::kCount)
        return;
    if (EmbedSound* sound = slotTable()[slot])
        sound->PlaySound();
}

} // namespace vandrel
