#include "Framework/RandomNumberStream.h"

float RandomNumberStream::NextUniform()
{
    // 24 random bits: every value is exact in a float and strictly below 1.
    return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f);
}

int RandomNumberStream::NextInt(int count)
{
    if (count <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

namespace
{
uint32_t rand15State = 1;
uint32_t beatRand15State = 1;

// The portable generator of the C standard's own example: bits 16 to 30 of the state.
int NextRand15(uint32_t& state)
{
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}
} // namespace

void SeedRand15(uint32_t seed)
{
    rand15State = seed;
    beatRand15State = seed;
}

int Rand15()
{
    return NextRand15(rand15State);
}

int BeatRand15()
{
    return NextRand15(beatRand15State);
}
