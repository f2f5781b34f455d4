#include "Framework/RandomNumberStream.h"

#include <sstream>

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

std::string RandomNumberStream::SaveState() const
{
    std::ostringstream out;
    out << engine;
    return out.str();
}

bool RandomNumberStream::LoadState(const std::string& state)
{
    // Checked first: the library reads the position as given, and one past the state's end would
    // make the next draw read outside it.
    std::istringstream words(state);
    std::string word;
    size_t count = 0;
    while (words >> word)
    {
        if (word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long long value = std::stoull(word);
        const bool position = count == std::mt19937::state_size;
        if (value > (position ? std::mt19937::state_size : 0xFFFFFFFFull))
            return false;
        ++count;
    }
    if (count != std::mt19937::state_size + 1)
        return false;
    std::istringstream in(state);
    std::mt19937 loaded;
    in >> loaded;
    if (in.fail())
        return false;
    engine = loaded;
    return true;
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

uint32_t GetBeatRand15State()
{
    return beatRand15State;
}

void SetBeatRand15State(uint32_t state)
{
    beatRand15State = state;
}
