/*
 * Wraps the POSIX calls behind the player's files. Whole-file reads tell a missing file from a
 * failed read. Atomic writes log a failure and return false instead of throwing. A damaged file is
 * renamed to a time-stamped name that no entry holds yet. ReadSettings builds on ReadWhole, and
 * Write and ProfileFolders use Describe to flatten exception text into one log line.
 */
#include "Game/Progress/PlayerFiles.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "Base/Log.h"
#include "Platform/AtomicFile.h"

namespace PlayerFiles
{
namespace
{
bool Exists(const std::string& path)
{
    struct stat status;
    // lstat counts a link itself, even a dangling one, as present, so SetAside never picks a
    // target name that a link already holds.
    return ::lstat(path.c_str(), &status) == 0;
}

std::string UtcStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    // Eight date digits, a dash and six time digits in UTC make fifteen characters, well within
    // the buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}
} // namespace

bool IsFile(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

ReadResult ReadWhole(const std::string& path)
{
    ReadResult result;
    // Non-blocking, so that a pipe in a file's place cannot stall the game; only files are read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
    {
        // A missing file is not an error: the result keeps its default status Missing with no
        // bytes.
        if (errno == ENOENT)
            return result;
        result.status = ReadResult::Failed;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat status;
    // Checked on the open descriptor rather than by path, so the object that is read is the one
    // that was checked; folders and devices are refused.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(descriptor);
        result.status = ReadResult::Failed;
        result.error = "not a regular file";
        return result;
    }
    char buffer[16384];
    for (;;)
    {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        // A read interrupted by a signal is retried instead of failing the whole load.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            result.status = ReadResult::Failed;
            result.error = std::strerror(errno);
            // Bytes read so far are dropped, so a failed read never hands out a truncated
            // document.
            result.bytes.clear();
            ::close(descriptor);
            return result;
        }
        if (count == 0)
            break;
        result.bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(descriptor);
    result.status = ReadResult::Read;
    return result;
}

std::optional<std::string> ReadSettings(const std::string& path, const char* what)
{
    ReadResult read = ReadWhole(path);
    if (read.status == ReadResult::Failed)
        LOG("%s could not be read (%s); the default %s apply\n", path.c_str(), read.error.c_str(), what);
    // Missing and Failed both yield nothing, but only Failed is logged.
    if (read.status != ReadResult::Read)
        return std::nullopt;
    return std::move(read.bytes);
}

bool Write(const std::string& path, const std::string& bytes)
{
    try
    {
        Kestrum::WriteFileAtomically(path, bytes);
        return true;
    }
    catch (const std::exception& error)
    {
        LOG("Could not save %s: %s\n", path.c_str(), Describe(error).c_str());
        return false;
    }
}

bool SetAside(const std::string& path, const std::string& reason)
{
    if (!Exists(path))
        return true;
    // Names that clash within the same second get -2, -3 and so on appended until a free one is
    // found.
    const std::string base = path + kSetAsideMarker + UtcStamp();
    std::string target = base;
    for (int counter = 2; Exists(target); ++counter)
        target = base + "-" + std::to_string(counter);
    if (::rename(path.c_str(), target.c_str()) != 0)
    {
        // errno is saved before LOG, which could change it.
        const int error = errno;
        LOG("%s is damaged (%s) and could not be moved aside (%s); it is left as it is and not written over\n",
            path.c_str(), reason.c_str(), std::strerror(error));
        return false;
    }
    LOG("%s is damaged (%s); it is kept as %s and its records start empty\n", path.c_str(), reason.c_str(),
        target.c_str());
    return true;
}

std::string Describe(const std::exception& error)
{
    std::string text = error.what();
    // Each newline becomes ": ". The search resumes at the replacement, which holds no newline, so
    // it moves on; "open failed\nNo such file" becomes "open failed: No such file".
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, ": ");
    return text;
}
} // namespace PlayerFiles
