#pragma once

class QLockFile;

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

} // namespace vandrel
