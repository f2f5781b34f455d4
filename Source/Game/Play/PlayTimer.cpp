/*
 * Shows the song's position and length as whole minutes and seconds. It reads both through
 * callbacks on every update and sets the text only when either whole second differs from what is
 * shown.
 */
#include "Game/Play/PlayTimer.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "Scene/TextSpriteNode.h"

namespace
{
long WholeSeconds(double seconds)
{
    // Truncates toward zero, so 42.9 s counts as 42; NaN, infinity and values of 0 or less all
    // become 0.
    return std::isfinite(seconds) && seconds > 0.0 ? static_cast<long>(seconds) : 0;
}

std::string MinutesAndSeconds(long seconds)
{
    char text[32];
    // Minutes are not capped at 59: 135 s gives "2:15", and 3725 s gives "62:05".
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}
} // namespace

PlayTimer::PlayTimer(TextSpriteNode* text, Reader position, Reader length)
    : text(text), position(std::move(position)), length(std::move(length))
{
}

std::string PlayTimer::Format(double positionSeconds, double lengthSeconds)
{
    return MinutesAndSeconds(WholeSeconds(positionSeconds)) + "/" + MinutesAndSeconds(WholeSeconds(lengthSeconds));
}

void PlayTimer::OnUpdate(float)
{
    if (text == nullptr)
        return;
    const long now = WholeSeconds(position());
    const long total = WholeSeconds(length());
    // shownPosition and shownLength start at -1, which WholeSeconds never returns, so the first
    // update always draws.
    if (now == shownPosition && total == shownLength)
        return;
    shownPosition = now;
    shownLength = total;
    text->SetText(Format(static_cast<double>(now), static_cast<double>(total)));
}
