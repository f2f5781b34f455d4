#pragma once
// A 64-bit fingerprint of content (FNV-1a): tells whether two things are the same, as a replay
// checks that the level it was recorded on is the level it plays. Not a defence against anyone
// who forges content on purpose.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ContentDigest
{
public:
    ContentDigest& Add(const void* bytes, std::size_t count);
    ContentDigest& Add(std::string_view text);
    // Numbers by value in a fixed byte order, so that a digest is the same on every machine.
    ContentDigest& AddInt(int64_t value);
    ContentDigest& AddFloat(float value);

    uint64_t GetValue() const { return value; }
    // Sixteen lower-case hexadecimal digits.
    std::string GetHex() const;

    static std::string ToHex(uint64_t value);

private:
    uint64_t value = 14695981039346656037ull;
};
