/*
 * Converts a play position into the whole percentage and the minutes-and-seconds text that the
 * lose screen shows.
 */
#include "Game/Results/PlayedTime.h"

#include <cmath>
#include <cstdio>

int PlayedPercentage(double positionSeconds, double lengthSeconds)
{
    // The negated comparisons also catch NaN. A NaN length or position fails "> 0.0", so the
    // function returns 0.
    if (!(lengthSeconds > 0.0) || !(positionSeconds > 0.0))
        return 0;
    // For example, 59.9 s of 60 s gives 99.83, which floors to 99. A position past the end floors
    // to at least 100 and is capped.
    const double percentage = std::floor(positionSeconds / lengthSeconds * 100.0);
    if (percentage >= 100.0)
        return 100;
    return static_cast<int>(percentage);
}

std::string MinutesAndSeconds(double seconds)
{
    // NaN and negative times show as nothing played.
    const long whole = seconds > 0.0 ? static_cast<long>(seconds) : 0;
    char text[32];
    // For example, 65.7 s keeps 65 whole seconds, which shows as "1:05".
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}
