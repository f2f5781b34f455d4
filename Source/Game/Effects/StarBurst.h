#pragma once
// Two stars turning in opposite directions that flash on every "Beat" and fade, while the burst
// is visible. Placement, scale, visibility and colour are passed on to both stars.
#include "Game/Effects/LightBurst.h"
#include "Game/Effects/Star.h"

class StarBurst : public LightBurst<Star>
{
public:
    static constexpr int kRays = 8;
    static constexpr float kRaySize = 3.0f;

    // Adds its two stars to the mode. With a sender it flashes on that sender's "Beat".
    explicit StarBurst(ObjectDatabase* mode, GenericMessageSender* beatSender = nullptr,
                       Graphics::Image* image = nullptr);
    ~StarBurst() override;

    // Star 0 or 1; null when it has left its mode.
    Star* GetStar(size_t index) const { return lights.Get(index); }
};
