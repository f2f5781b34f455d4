/*
 * Serves a string's bytes through IStream with one read position. Read copies bytes out,
 * ReadOptimized returns a pointer into the held string and moves past the bytes, Write always
 * refuses, and Seek may move the position anywhere in 32-bit range, even past the end.
 */
#include "Base/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "Base/Errors.h"

namespace Kestrum
{
MemoryStream::MemoryStream(std::string bytes) : bytes(std::move(bytes))
{
    // Rejecting larger strings keeps the uint32_t cast in GetSize exact.
    if (this->bytes.size() > std::numeric_limits<uint32_t>::max())
        THROW_ENGINE_ERROR("MemoryStream holds at most 4 GiB.");
}

uint32_t MemoryStream::GetSize()
{
    return static_cast<uint32_t>(bytes.size());
}

bool MemoryStream::IsAtEnd()
{
    return position >= bytes.size();
}

uint32_t MemoryStream::Read(void* buffer, uint32_t count, uint32_t* countRead)
{
    // IsAtEnd comes first because Seek can leave the position past the size, where GetSize() -
    // position would wrap; with size 10 and position 15, available is 0.
    const uint32_t available = IsAtEnd() ? 0 : GetSize() - position;
    const uint32_t n = std::min(count, available);
    if (n > 0)
        std::memcpy(buffer, bytes.data() + position, n);
    position += n;
    if (countRead != nullptr)
        *countRead = n;
    return n;
}

const uint8_t* MemoryStream::ReadOptimized(uint32_t count)
{
    // With size 10, position 8 and count 5, start is 8, available is 2, and the position becomes
    // 10.
    const uint32_t start = std::min(position, GetSize());
    const uint32_t available = GetSize() - start;
    position = start + std::min(count, available);
    return reinterpret_cast<const uint8_t*>(bytes.data()) + start;
}

uint32_t MemoryStream::Write(const void*, uint32_t, uint32_t* countWritten)
{
    if (countWritten != nullptr)
        *countWritten = 0;
    return 0;
}

uint32_t MemoryStream::Seek(int origin, int32_t distance)
{
    int64_t base = 0;
    if (origin == SeekFromCurrent)
        base = position;
    else if (origin == SeekFromEnd)
        base = GetSize();
    // The sum is taken in 64 bits, so a negative distance cannot wrap; a target outside 0..2^32-1
    // leaves the position unchanged, so position 3 with distance -5 from the current position
    // still returns 3.
    const int64_t target = base + distance;
    if (target >= 0 && target <= std::numeric_limits<uint32_t>::max())
        position = static_cast<uint32_t>(target);
    return position;
}
} // namespace Kestrum
