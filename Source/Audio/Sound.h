#pragma once
// The engine's generic sound type, what sound lists look up. The game's sounds are MixerSounds,
// registered under their own type, so a sound list never finds one.
class Sound
{
public:
    virtual ~Sound() = default;
};
