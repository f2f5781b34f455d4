#pragma once
// A readable and/or writable byte stream: a file or a block of memory. Sizes and positions are
// 32-bit, as every file the engine reads is far smaller.
#include <cstdint>

namespace Kestrum
{
enum SeekOrigin : int
{
    SeekFromStart = 0, // any value other than the two below also seeks from the start
    SeekFromCurrent = 1,
    SeekFromEnd = 2,
};

class IStream
{
public:
    virtual ~IStream() = default;

    virtual uint32_t GetSize() = 0;
    // True when the position is at or past the size.
    virtual bool IsAtEnd() = 0;

    virtual bool CanRead() = 0;
    // Reads up to count bytes; returns the number read (0 on failure), also stored in *countRead.
    virtual uint32_t Read(void* buffer, uint32_t count, uint32_t* countRead = nullptr) = 0;
    // Streams held in memory hand out their bytes directly; readers ask first.
    virtual bool HasReadOptimized() = 0;
    // Returns a pointer to the next count bytes (fewer when the stream ends first) and moves past
    // them. Streams that answer false to HasReadOptimized throw engine_error.
    virtual const uint8_t* ReadOptimized(uint32_t count) = 0;

    virtual bool CanWrite() = 0;
    // Writes count bytes; returns the number written (0 on failure), also stored in *countWritten.
    virtual uint32_t Write(const void* buffer, uint32_t count, uint32_t* countWritten = nullptr) = 0;

    virtual bool CanSeek() = 0;
    // Origin SeekFromCurrent or SeekFromEnd, any other value from the start; returns the new position.
    virtual uint32_t Seek(int origin, int32_t distance) = 0;
    virtual uint32_t Tell() = 0;
};
} // namespace Kestrum
