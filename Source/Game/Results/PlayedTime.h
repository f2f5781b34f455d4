#pragma once
// How much of a song was played, as the lose screen shows it.
#include <string>

// The whole percentage of the song played: position / length, truncated and kept within
// 0 ... 100; 0 when the length is not above 0 (a song of no length has nothing played).
int PlayedPercentage(double positionSeconds, double lengthSeconds);
// "m:ss", whole seconds; negative times show as "0:00".
std::string MinutesAndSeconds(double seconds);
