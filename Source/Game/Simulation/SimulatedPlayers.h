#pragma once
// The simulated players that prove a level winnable and measure how hard it is. Their random
// choices come from the engine's random number stream, so a seed always plays the same game.
#include <cstdint>

#include "Game/Simulation/SimulatedPlay.h"

namespace SimulatedPlayers
{
// Every beat clicked perfectly on the floor FloorChoice picks.
SimulatedPlayer Perfect();
// Perfect timing, but every rainbow beat goes to the first open floor (FloorChoice).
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
