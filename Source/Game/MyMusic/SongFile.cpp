/*
 * Reads a module file whole. It first checks that the file exists, then that it is a regular file,
 * then that its size fits kMaxBytes. Each failure throws SongFileError with the path and the
 * cause.
 */
#include "Game/MyMusic/SongFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

std::string SongFile::Read(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        throw SongFileError(path, "there is no such file");
    if (!std::filesystem::is_regular_file(status))
        throw SongFileError(path, "this is not a file");
    // The size is taken from the file system before the file is opened, so an oversized file is
    // refused without reading any of it.
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw SongFileError(path, error.message());
    // kMaxBytes >> 20 gives the limit in whole MB for the message: 64 << 20 bytes reads as "64
    // MB".
    if (size > kMaxBytes)
        throw SongFileError(path, "the file is larger than " + std::to_string(kMaxBytes >> 20) +
                                      " MB, more than any tracker module needs");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw SongFileError(path, std::string("the file cannot be read: ") + std::strerror(errno));
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw SongFileError(path, "the file cannot be read");
    return bytes;
}
