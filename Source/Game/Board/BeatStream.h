#pragma once
// The track the dots travel on: a strip from the beat center up to where the dots come into view,
// narrowing towards the top, half see-through.
#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"

#include <array>

namespace Graphics
{
class Image;
}

class BeatStream : public Object, public IDrawable
{
public:
    static constexpr float kDepth = 990.0f;
    static constexpr float kAlpha = 0.65f;
    static constexpr float kNarrowingPerStep = 0.03f;
    // Bands of the strip on canvases that cannot draw image strips.
    static constexpr int kBands = 12;

    // center: where the strip starts (the beat center); stepsShown: the meter's steps in view.
    // The image is the resource "beatline_section" unless one is given.
    BeatStream(const ILocation* center, int stepsShown, Graphics::Image* image);

    // The four corners: bottom left, top left, bottom right, top right.
    std::array<Vector2f, 4> GetCorners() const;
    float GetTopScale() const { return topScale; }

    float GetDepth() const override { return kDepth; }
    void Draw() override;

private:
    void DrawBands(const std::array<Vector2f, 4>& corners);

    const ILocation* center; // not owned
    int stepsShown;
    float topScale;
    Graphics::Image* image = nullptr; // not owned: a resource
};
