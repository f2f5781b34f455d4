#pragma once
// A module file the player names: read whole, within a size no module needs to pass. Every
// failure names the file and says why.
#include <stdexcept>
#include <string>

class SongFileError : public std::runtime_error
{
public:
    SongFileError(const std::string& path, const std::string& cause) : std::runtime_error(path + ": " + cause) {}
};

namespace SongFile
{
constexpr size_t kMaxBytes = 64u << 20;

// Throws SongFileError when the file is missing, unreadable, no regular file or too large.
std::string Read(const std::string& path);
} // namespace SongFile
