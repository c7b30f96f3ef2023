// Plays one of the pack's sound slots through the real audio path and waits
// for it to end; the audio end-to-end test records what reaches the server.
//   play_sound_slot <slot> [sync|async] [quit after ms]
#include "EmbedSound.h"
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

int play(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int slot = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    QFile clip(QStringLiteral(":/assets/slot%1.wav").arg(slot));
    if (!clip.open(QIODevice::ReadOnly))
        return 2;
    vandrel::PropertyBag design;
    // "sync" as a second argument plays synchronously: the call returns when the clip has ended.
    const bool synchronous = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("sync");
    design.writeAlways(QStringLiteral("SyncSnd"), synchronous);
    design.writeAlways(QStringLiteral("MemWav"), clip.readAll() + '\0');
    vandrel::EmbedSound sound;
    sound.ReadProperties(design);
    vandrel::SoundSlots::attach(slot, &sound);
    vandrel::PlaySlot(static_cast<unsigned char>(slot));
    // Either way the program stays while the server plays what it was given,
    // unless a third argument says when to quit (the teardown test quits mid-clip).
    const int quitMs = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : (synchronous ? 500 : 1500);
    QTimer::singleShot(quitMs, &app, &QCoreApplication::quit);
    const int result = app.exec();
    vandrel::SoundSlots::detachAll();
    return result;
}

} // namespace

int main(int argc, char** argv) { vandrel::ExitProcess(play(argc, argv)); }
