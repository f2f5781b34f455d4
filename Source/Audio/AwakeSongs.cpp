/*
 * Keeps songs in one vector in order of use, each at most once. Use moves the song to the end and
 * returns the oldest unheld songs beyond kAwake.
 */
#include "Audio/AwakeSongs.h"

#include <algorithm>

std::vector<const MixerSound*> AwakeSongs::Use(const MixerSound* song,
                                               const std::function<bool(const MixerSound*)>& isHeld)
{
    Forget(song);
    order.push_back(song);
    std::vector<const MixerSound*> resting;
    size_t awake = order.size();
    // The loop stops at the song just used, so that song never rests. Held songs are skipped, so
    // more than kAwake can stay: with A,B,C,D, A held and D just used, A is skipped and only B
    // rests.
    for (auto it = order.begin(); awake > kAwake && *it != song;)
    {
        if (isHeld(*it))
        {
            ++it;
            continue;
        }
        resting.push_back(*it);
        it = order.erase(it);
        --awake;
    }
    return resting;
}

void AwakeSongs::Forget(const MixerSound* song)
{
    order.erase(std::remove(order.begin(), order.end(), song), order.end());
}

bool AwakeSongs::IsAwake(const MixerSound* song) const
{
    return std::find(order.begin(), order.end(), song) != order.end();
}
