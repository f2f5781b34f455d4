#pragma once
// Marks the one running copy of the program: an exclusive flock on a lock file. The kernel drops
// the lock when the process ends, however it ends, so a crash never blocks the next start.
#include <string>

class InstanceLock
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Creates the file when missing and takes the lock. False when another process holds it, or
    // when the file cannot be made (then error says why).
    bool Acquire(const std::string& path, std::string* error = nullptr);
    void Release();
    bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};
