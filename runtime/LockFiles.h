#pragma once

#include <functional>

class QLockFile;
class QString;

namespace vandrel {

// Whether a process of this user with this program's name runs with the
// given number (a number reused by some other program does not count).
bool IsLiveProcessOfOurs(long long pid);

// Removes the lock file behind lock when it was left behind: its content
// cannot be read, it names another program or host, or its owner is no longer
// running. A lock that a live process still holds is never removed (its
// owner keeps a kernel lock on the file while it has it). Returns whether
// the file was removed.
bool RemoveAbandonedLock(QLockFile& lock);

// Whether another process of this user runs this program.
bool AnotherCopyRuns();

// What stood at a lock's path: removed now, held by a live process, or stuck
// (it cannot be removed).
enum class LeftLock { Removed, Held, Stuck };

// Removes whatever stands at a lock's path that no live copy holds, where
// QLockFile cannot (it opens a lock for writing before removing it): a file
// no process keeps its kernel lock on, judged through a descriptor opened
// for reading only, so a file of mode 0400 or another user's is judged too;
// an empty directory or a link; or, when the file cannot be opened at all,
// the file, as long as no other copy runs (else it counts as held).
LeftLock RemoveLeftLock(const QString& path, const std::function<bool()>& anotherCopyRuns = AnotherCopyRuns);

} // namespace vandrel
