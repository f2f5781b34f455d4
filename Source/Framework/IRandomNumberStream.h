#pragma once
// A stream of uniform random numbers. The application keeps three, keyed 0, 1 and 2.
#include <cstdint>
#include <string>

class IRandomNumberStream
{
public:
    virtual ~IRandomNumberStream() = default;

    virtual void Seed(uint32_t seed) = 0;
    // Uniform in [0, 1).
    virtual float NextUniform() = 0;
    // Uniform in [0, count); 0 when count is 0 or less.
    virtual int NextInt(int count) = 0;
    // The whole state as text, and back: a replay goes on from where its play started. LoadState
    // returns false, keeping the state, for text that is not a state.
    virtual std::string SaveState() const = 0;
    virtual bool LoadState(const std::string& state) = 0;
};
