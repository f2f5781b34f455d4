#pragma once
// The simulated players that prove a level winnable and measure how hard it is. Their random
// choices come from the engine's random number stream, so a seed always plays the same game.
#include <cstdint>

#include "Game/Simulation/SimulatedPlay.h"

namespace SimulatedPlayers
{
// Where a thoughtful player clicks a beat: its own floor; a rainbow beat goes where it does most
// good (a symbol to a queue of its kind, a Score beat to the most sets, a plain beat to the
// smallest crowd).
int ChooseFloor(const GameLevel& level, const IBeat& beat);
// The first open floor; -1 when none is.
int FirstOpenFloor(const GameLevel& level);

// Every beat clicked perfectly on the best floor.
SimulatedPlayer Perfect();
// Perfect timing, but every rainbow beat goes to the first open floor.
SimulatedPlayer NaivePerfect();
// Never clicks.
SimulatedPlayer Idle();
// Some perfect and many good clicks, some bad ones, a few on the wrong floor, some misses.
SimulatedPlayer Average(uint32_t seed);
// Skill 0 (hopeless) to 1 (flawless): the timing spread narrows, and misses and wrong floors
// grow rarer, as the skill rises.
SimulatedPlayer Skilled(double skill, uint32_t seed);

// The skilled player's timing spread (standard deviation, ms).
double TimingSpreadMs(double skill);
} // namespace SimulatedPlayers
