#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace vandrel {

// A per-user lock that tells a second copy of the pack that one already runs.
// Only a lock held by a live copy of this user counts; one left behind by a
// copy that crashed or was killed, or with content nobody can read, is taken over.
class SingleInstance {
public:
    enum class Outcome {
        Acquired,      // this copy is the one
        AlreadyRunning,
        Unavailable,   // no lock can be made here: run without the guard
    };

    // The lock in the user's runtime directory, or a given path (tests).
    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    ~SingleInstance();
    Outcome tryAcquire();
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace vandrel
