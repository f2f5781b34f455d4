#pragma once
// Reading and writing the player's files (profiles, progress, high scores). Writes go through the
// atomic writer; a failed write is logged with its path and reason and reported as false, and
// the caller keeps its state in memory. A file that exists but cannot be understood is moved
// aside before anything could be written over it, so no record is ever lost to a bad file.
#include <exception>
#include <optional>
#include <string>

namespace PlayerFiles
{
struct ReadResult
{
    enum Status
    {
        Missing,
        Read,
        Failed,
    };
    Status status = Missing;
    std::string bytes;
    std::string error; // why a read failed
};

// True for an existing regular file (a folder or a missing file is no store file).
bool IsFile(const std::string& path);
ReadResult ReadWhole(const std::string& path);
// A settings file's text; none when it is missing, or when it cannot be read, which is logged
// as "<path> could not be read (<why>); the default <what> apply".
std::optional<std::string> ReadSettings(const std::string& path, const char* what);
// Writes atomically; false, after a log line naming the path and the error, when that fails.
bool Write(const std::string& path, const std::string& bytes);
// Renames a damaged file to "<path>.bad-<UTC time>" (with a counter when that exists) and logs
// both names and the reason. True when the file is out of the way (or gone already); false when
// it stays, and then nothing may be written over it.
bool SetAside(const std::string& path, const std::string& reason);
// The suffix of set-aside copies, for those who clean up.
constexpr const char* kSetAsideMarker = ".bad-";
// The one-line text of an exception (the system's reason follows the message on a new line).
std::string Describe(const std::exception& error);
} // namespace PlayerFiles
