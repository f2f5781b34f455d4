#pragma once
// A stream of uniform random numbers. The application keeps three, keyed 0, 1 and 2.
#include <cstdint>

class IRandomNumberStream
{
public:
    virtual ~IRandomNumberStream() = default;

    virtual void Seed(uint32_t seed) = 0;
    // Uniform in [0, 1).
    virtual float NextUniform() = 0;
    // Uniform in [0, count); 0 when count is 0 or less.
    virtual int NextInt(int count) = 0;
};
