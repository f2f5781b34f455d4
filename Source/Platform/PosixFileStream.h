/*
 * Declares PosixFileStream, which owns one descriptor and whose read and write access are fixed at
 * construction. Copying is deleted because two copies would close the same descriptor.
 */
#pragma once
// A stream over an open POSIX file descriptor, which it closes when destroyed.
#include "Base/IStream.h"

namespace Kestrum
{
class PosixFileStream : public IStream
{
public:
    PosixFileStream(int descriptor, bool canRead, bool canWrite);
    ~PosixFileStream() override;
    PosixFileStream(const PosixFileStream&) = delete;
    PosixFileStream& operator=(const PosixFileStream&) = delete;

    uint32_t GetSize() override;
    bool IsAtEnd() override;
    bool CanRead() override { return canRead; }
    uint32_t Read(void* buffer, uint32_t count, uint32_t* countRead = nullptr) override;
    bool HasReadOptimized() override { return false; }
    // Always throws; HasReadOptimized says false, so callers check it first.
    const uint8_t* ReadOptimized(uint32_t count) override;
    bool CanWrite() override { return canWrite; }
    uint32_t Write(const void* buffer, uint32_t count, uint32_t* countWritten = nullptr) override;
    // True for any descriptor; a seek that fails shows only as Seek returning the unchanged
    // position.
    bool CanSeek() override { return true; }
    uint32_t Seek(int origin, int32_t distance) override;
    uint32_t Tell() override;

private:
    // Owned: closed by the destructor when not negative.
    int descriptor;
    bool canRead;
    bool canWrite;
};
} // namespace Kestrum
