#pragma once
// The verdict of a click ("perfect", "good" ...) popping up at the beat center: it drops a little
// while it grows to full size, stays a moment, fades out and removes itself.
#include "Framework/Components.h"
#include "Framework/Object.h"

namespace Graphics
{
class Image;
}

class ClickIndicator : public Object,
                       public LocationComponent,
                       public ScaleComponent,
                       public AlphaComponent,
                       public IDrawable
{
public:
    static constexpr float kStartScale = 0.75f;
    static constexpr float kDrop = 60.0f;
    static constexpr float kDropSeconds = 0.15f;
    static constexpr float kHoldSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.5f;
    // Above the board and the dots, below the game cursor.
    static constexpr float kDepth = 100000.0f;

    // Starts its whole run at once; a missing image shows nothing but runs all the same.
    ClickIndicator(Graphics::Image* image, Vector2f at);

    Graphics::Image* GetImage() const { return image; }
    float GetDepth() const override { return kDepth; }
    void Draw() override;

private:
    Graphics::Image* image; // not owned: a resource
};
