#pragma once

#include "LockFiles.h"

#include <QString>
#include <functional>
#include <memory>

class QLockFile;

namespace vandrel {

// A per-user lock that tells a second copy of the pack that one already runs.
// Only a lock held by a live copy of this user counts; one left behind by a
// copy that crashed or was killed, with content nobody can read, or that this
// user may not open, is taken over (a directory in its place too).
class SingleInstance {
public:
    enum class Outcome {
        Acquired,      // this copy is the one
        AlreadyRunning,
        Unavailable,   // no lock can be made here: run without the guard
    };

    // The lock in the user's runtime directory, or a given path (tests); an
    // empty path (no private folder for it) leaves the pack unguarded.
    // anotherCopyRuns tells whether another copy of the pack runs (tests fake it).
    explicit SingleInstance(const QString& lockPath = defaultLockPath(),
                            std::function<bool()> anotherCopyRuns = AnotherCopyRuns);
    ~SingleInstance();
    Outcome tryAcquire();
    QString lockPath() const;
    // Copies starting together take the lock one at a time, each holding a
    // kernel lock on this file beside the lock meanwhile: between creating
    // the lock file and locking it, a copy's lock looks left behind to any other.
    static QString startGatePath(const QString& lockPath);
    // The lock in $XDG_RUNTIME_DIR when that is a folder of this user's that
    // no one else may write in; empty otherwise.
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    std::function<bool()> anotherCopyRuns_;
};

} // namespace vandrel
