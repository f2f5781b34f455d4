/*
 * Plays a random sound from its list each time a countdown runs out. The countdown restarts at
 * baseSeconds plus a random share of randomAddon. OnUpdate runs the countdown down only while
 * enabled, and enabling plays a sound at once.
 */
#include "Game/Play/SoundCycler.h"

#include "Framework/IRandomNumberStream.h"
#include "Game/Play/IPlayFeedback.h"

SoundCycler::SoundCycler(std::vector<Name> sounds, float baseSeconds, float randomAddon, IPlayFeedback* feedback,
                         IRandomNumberStream* random)
    : sounds(std::move(sounds)), baseSeconds(baseSeconds), randomAddon(randomAddon), feedback(feedback), random(random)
{
}

void SoundCycler::SetEnabled(bool value)
{
    if (value == enabled)
    {
        return;
    }
    enabled = value;
    if (enabled)
    {
        PlayOne();
    }
}

void SoundCycler::PlayOne()
{
    if (feedback && !sounds.empty())
    {
        // Without a random stream the first sound is always picked.
        const int pick = random ? random->NextInt(static_cast<int>(sounds.size())) : 0;
        feedback->PlaySound(sounds[static_cast<std::size_t>(pick)]);
    }
    const float r = random ? random->NextUniform() * randomAddon : 0.0f;
    // Example: base 4, addon 2 and a uniform draw of 0.5 give a 5 s wait; without a stream the
    // wait is always baseSeconds.
    waitLeft = baseSeconds + r;
}

void SoundCycler::OnUpdate(float step)
{
    if (!enabled)
    {
        return;
    }
    waitLeft -= step;
    // Any overshoot below 0 is dropped, because PlayOne sets waitLeft afresh.
    if (waitLeft <= 0.0f)
    {
        PlayOne();
    }
}
