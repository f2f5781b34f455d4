/*
 * Holds an exclusive non-blocking flock on a lock file from Acquire until Release or destruction,
 * through one owned descriptor.
 */
#include "Platform/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::~InstanceLock()
{
    Release();
}

bool InstanceLock::Acquire(const std::string& path, std::string* error)
{
    // A repeated Acquire first lets go of any lock already held, so at most one descriptor is ever
    // kept.
    Release();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        if (error != nullptr)
            *error = path + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int lockError = errno;
        close(fd);
        if (error != nullptr)
            *error = lockError == EWOULDBLOCK ? std::string() : path + ": " + std::strerror(lockError);
        return false;
    }
    descriptor = fd;
    return true;
}

void InstanceLock::Release()
{
    if (descriptor >= 0)
    {
        close(descriptor); // closing drops the lock; the file stays for the next start
        descriptor = -1;
    }
}
