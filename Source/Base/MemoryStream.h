#pragma once
// A read-only stream over bytes held in memory; it hands them out directly (ReadOptimized).
#include <string>
#include <string_view>

#include "Base/IStream.h"

namespace Kestrum
{
class MemoryStream : public IStream
{
public:
    // Keeps its own copy of the bytes.
    explicit MemoryStream(std::string bytes);

    uint32_t GetSize() override;
    bool IsAtEnd() override;
    bool CanRead() override { return true; }
    uint32_t Read(void* buffer, uint32_t count, uint32_t* countRead = nullptr) override;
    bool HasReadOptimized() override { return true; }
    const uint8_t* ReadOptimized(uint32_t count) override;
    bool CanWrite() override { return false; }
    uint32_t Write(const void* buffer, uint32_t count, uint32_t* countWritten = nullptr) override;
    bool CanSeek() override { return true; }
    uint32_t Seek(int origin, int32_t distance) override;
    uint32_t Tell() override { return position; }

private:
    std::string bytes;
    uint32_t position = 0;
};
} // namespace Kestrum
