#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace vandrel {

// A per-user lock that tells a second copy of the pack that one already runs.
// A lock left by a copy that crashed or was killed is taken over.
class SingleInstance {
public:
    // The lock in the user's runtime directory, or a given path (tests).
    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    ~SingleInstance();
    bool tryAcquire();
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace vandrel
