#pragma once
// The engine's random number stream: a Mersenne twister, so a seed gives the same numbers on
// every machine.
#include "Framework/IRandomNumberStream.h"

#include <random>

class RandomNumberStream : public IRandomNumberStream
{
public:
    explicit RandomNumberStream(uint32_t seed) : engine(seed) {}

    void Seed(uint32_t seed) override { engine.seed(seed); }
    float NextUniform() override;
    int NextInt(int count) override;
    // The twister's 624 words and its position, as numbers separated by blanks.
    std::string SaveState() const override;
    bool LoadState(const std::string& state) override;

private:
    std::mt19937 engine;
};

// The C runtime's small generator as the game's formulas expect it: 0 to 32767 (RAND_MAX of the
// original runtime; glibc's rand() goes far higher). Main thread only.
constexpr int kRand15Max = 32767;
// Seeds both sequences below with the same seed.
void SeedRand15(uint32_t seed);
// For sounds and effects, whose draws depend on how many frames ran.
int Rand15();
// The same generator, drawn only for the levels' random beats: which beats a level gets then
// depends on the seed and the plays before it, never on how many sounds or effects drew between.
int BeatRand15();
// The random beats' generator state, kept with a replay.
uint32_t GetBeatRand15State();
void SetBeatRand15State(uint32_t state);
