#pragma once
// One change of the score, shown where it happened: it drops in while it fades in, waits, then
// flies half see-through to the score total and removes itself.
#include "Scene/TextSpriteNode.h"

class FlyingScoreNumber : public TextSpriteNode
{
public:
    static constexpr float kDrop = 20.0f;
    static constexpr float kAppearSeconds = 0.15f;
    static constexpr float kWaitSeconds = 0.4f;
    static constexpr float kFlightAlpha = 0.5f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFlightEase = 2.0f;

    // at and target are in the coordinates of the parent the number will be put under.
    FlyingScoreNumber(Graphics::Font* font, int points, Vector2f at, Vector2f target);

    // "+15" for gains, "-10" for losses.
    static std::string TextOf(int points);
};
