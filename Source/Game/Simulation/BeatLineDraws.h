#pragma once
// A beat line with random beats is played on several draws of them, so that a level is proven and
// measured on what players may meet rather than on one lucky draw.
#include <cstdint>
#include <memory>
#include <vector>

class BeatLine;

// Fixed copies of the line: one per seed of 1 ... drawCount when the line has random beats, each
// random beat drawn from its table by the engine's random stream of that seed; else one copy.
// A random beat whose table is not loaded keeps its last values.
std::vector<std::unique_ptr<BeatLine>> DrawBeatLines(const BeatLine& line, int drawCount = 4);

// The copy of the line with every random beat drawn from the stream of the seed.
std::unique_ptr<BeatLine> DrawBeatLine(const BeatLine& line, uint32_t seed);
