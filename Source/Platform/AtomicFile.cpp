#include "Platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Base/Errors.h"

namespace Kestrum
{
namespace
{
std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes everything or fails with errno set.
bool WriteAll(int descriptor, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::string& temporary, int descriptor)
{
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    throw os_error(__FILE__, __LINE__, what + " \"" + path + "\" failed.", error);
}
} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    // The temporary name is unique to this process and call, in the target's own folder so the
    // rename cannot cross file systems.
    std::string temporary = path + ".tmpXXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        Fail("Creating a temporary file for", path, {}, -1);
    // mkostemp makes the file private; a replaced file keeps its mode, a new one gets the usual.
    struct stat old;
    ::fchmod(descriptor, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);

    if (!WriteAll(descriptor, bytes))
        Fail("Writing", path, temporary, descriptor);
    if (::fsync(descriptor) != 0)
        Fail("Flushing", path, temporary, descriptor);
    if (::close(descriptor) != 0)
        Fail("Closing", path, temporary, -1);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        Fail("Replacing", path, temporary, -1);

    // Makes the rename itself durable; a failure here leaves a complete file either way.
    const int folder = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
}
} // namespace Kestrum
