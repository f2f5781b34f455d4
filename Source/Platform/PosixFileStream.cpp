/*
 * Implements IStream over a raw POSIX descriptor. Reads and writes loop, retrying on EINTR and
 * continuing after short transfers until the count is done or the descriptor stops. Positions come
 * from lseek and the size from fstat, both cut to 32 bits.
 */
#include "Platform/PosixFileStream.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "Base/Errors.h"

namespace Kestrum
{
PosixFileStream::PosixFileStream(int descriptor, bool canRead, bool canWrite)
    : descriptor(descriptor), canRead(canRead), canWrite(canWrite)
{
}

PosixFileStream::~PosixFileStream()
{
    // A negative descriptor is never closed.
    if (descriptor >= 0)
        ::close(descriptor);
}

uint32_t PosixFileStream::GetSize()
{
    struct stat status;
    // A failing fstat counts as an empty file.
    if (::fstat(descriptor, &status) != 0)
        return 0;
    return static_cast<uint32_t>(status.st_size);
}

bool PosixFileStream::IsAtEnd()
{
    // With a failing fstat the size is 0, so any position counts as the end.
    return Tell() >= GetSize();
}

uint32_t PosixFileStream::Read(void* buffer, uint32_t count, uint32_t* countRead)
{
    uint32_t done = 0;
    // A stream made without read access reports 0 bytes and never touches the descriptor.
    if (canRead)
    {
        auto* bytes = static_cast<char*>(buffer);
        while (done < count)
        {
            const ssize_t n = ::read(descriptor, bytes + done, count - done);
            // A signal interrupted the call before any data moved; try again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
            {
                done = 0; // a failed read counts as nothing read
                break;
            }
            // End of file: the bytes gathered so far are returned, fewer than count.
            if (n == 0)
                break;
            done += static_cast<uint32_t>(n);
        }
    }
    if (countRead != nullptr)
        *countRead = done;
    return done;
}

const uint8_t* PosixFileStream::ReadOptimized(uint32_t)
{
    THROW_ENGINE_ERROR("PosixFileStream does not implement ReadOptimized.");
}

uint32_t PosixFileStream::Write(const void* buffer, uint32_t count, uint32_t* countWritten)
{
    uint32_t done = 0;
    if (canWrite)
    {
        const auto* bytes = static_cast<const char*>(buffer);
        while (done < count)
        {
            const ssize_t n = ::write(descriptor, bytes + done, count - done);
            if (n < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes is treated like an error, so the loop cannot spin on a descriptor
            // that accepts nothing.
            if (n <= 0)
            {
                done = 0;
                break;
            }
            done += static_cast<uint32_t>(n);
        }
    }
    if (countWritten != nullptr)
        *countWritten = done;
    return done;
}

uint32_t PosixFileStream::Seek(int origin, int32_t distance)
{
    // Any origin other than the two named ones seeks from the start.
    const int whence = origin == SeekFromCurrent ? SEEK_CUR : origin == SeekFromEnd ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(descriptor, distance, whence);
    // A failed lseek leaves the position where it was, and that position is returned.
    if (position < 0)
        return Tell();
    return static_cast<uint32_t>(position);
}

uint32_t PosixFileStream::Tell()
{
    const off_t position = ::lseek(descriptor, 0, SEEK_CUR);
    // A failing lseek reads as position 0.
    return position < 0 ? 0 : static_cast<uint32_t>(position);
}
} // namespace Kestrum
