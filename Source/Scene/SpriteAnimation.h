#pragma once
// Named animations over the frames of an image list: each frame an index and a duration, played
// a number of times, optionally back and forth, optionally followed by another animation.
#include "Framework/Name.h"

#include <map>
#include <vector>

struct AnimationFrame
{
    int index = 0;
    float duration = 1.0f; // seconds, above 0
};

struct SpriteAnimation
{
    Name name;
    std::vector<AnimationFrame> frames; // at least one
    int plays = 1;                      // negative: endless
    bool pingPong = false;
    Name linkedName;
    const SpriteAnimation* linked = nullptr; // in the same sprite type; null for none
};

// Shared animations that sprite types import; one entry per name.
class SpriteAnimationList
{
public:
    std::map<Name, SpriteAnimation> animations;
};
