#pragma once
// Plays one of its sounds, chosen at random, over and over with a random pause between: the
// crowd's cheers and boos. It starts disabled.
#include <vector>

#include "Framework/Name.h"
#include "Framework/Object.h"

class IPlayFeedback;
class IRandomNumberStream;

class SoundCycler : public Object
{
public:
    SoundCycler(std::vector<Name> sounds, float baseSeconds, float randomAddon, IPlayFeedback* feedback,
                IRandomNumberStream* random);

    // Enabling plays a sound at once and starts the loop; disabling stops it at once.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }
    float GetBaseSeconds() const { return baseSeconds; }
    float GetRandomAddon() const { return randomAddon; }
    const std::vector<Name>& GetSounds() const { return sounds; }

    void OnUpdate(float step) override;

private:
    void PlayOne();

    std::vector<Name> sounds;
    float baseSeconds;
    float randomAddon;
    IPlayFeedback* feedback;     // not owned
    IRandomNumberStream* random; // not owned
    bool enabled = false;
    float waitLeft = 0.0f;
};
