/*
 * Folds bytes into a 64-bit FNV-1a value: each byte is xored in, then the value is multiplied by
 * the prime. Text adds its length before its bytes. Integers go in as eight little-endian bytes,
 * and floats as their bit pattern, so 0.0f and -0.0f give different digests.
 */
#include "Base/ContentDigest.h"

#include <cstring>

namespace
{
constexpr uint64_t kPrime = 1099511628211ull;
}

ContentDigest& ContentDigest::Add(const void* bytes, std::size_t count)
{
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i)
    {
        value ^= byte[i];
        value *= kPrime;
    }
    return *this;
}

ContentDigest& ContentDigest::Add(std::string_view text)
{
    // The length first, so that ("ab", "c") and ("a", "bc") differ.
    AddInt(static_cast<int64_t>(text.size()));
    return Add(text.data(), text.size());
}

ContentDigest& ContentDigest::AddInt(int64_t value)
{
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i));
    return Add(bytes, sizeof bytes);
}

ContentDigest& ContentDigest::AddFloat(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return AddInt(bits);
}

std::string ContentDigest::GetHex() const
{
    return ToHex(value);
}

std::string ContentDigest::ToHex(uint64_t value)
{
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i)
    {
        // Fills from the right: for 0x1f, index 15 gets 'f', index 14 gets '1', and the other
        // fourteen stay '0'.
        text[static_cast<std::size_t>(i)] = digits[value & 0xf];
        value >>= 4;
    }
    return text;
}
