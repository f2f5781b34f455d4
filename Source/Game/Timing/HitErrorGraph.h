#pragma once
// The hit-error graph of a play: its clicks' offsets from early (left) to late (right) as bars, over
// the Good band and the brighter Perfect band around the step, with a mark at the mean. The text
// of the mean and spread goes beside it when a font is given.
#include <string>
#include <vector>

#include "Base/Geometry.h"
#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"
#include "Game/Timing/HitErrorStats.h"

namespace Graphics
{
class Font;
}

class HitErrorGraph : public Object, public IDrawable, public IBounds
{
public:
    // bounds: where it is drawn; perfectClickMS and goodClickMS: the level's full band widths.
    HitErrorGraph(const Rectf& bounds, int perfectClickMS, int goodClickMS, float depth = 100.0f);

    void SetOffsets(const std::vector<double>& offsetsMs);
    const HitErrorStats& GetStats() const { return stats; }
    void SetFont(Graphics::Font* font) { this->font = font; }
    // A line above the plot (with the font); none when empty.
    void SetHeading(std::string text) { heading = std::move(text); }
    // What scripts and tests find it by.
    void SetName(Name value) { name = value; }
    Name GetName() const override { return name; }

    // The parts as drawn, for whoever checks them.
    Rectf GetPlotRect() const;
    // The horizontal position of an offset (clamped to the plot).
    float XOf(double offsetMs) const;
    Rectf GetBandRect(int bandMs) const;
    // One per bin with clicks, as tall as its share of the largest bin.
    std::vector<Rectf> GetBarRects() const;
    // "mean +3.5 ms  spread 4.1 ms"
    std::string GetCaption() const;

    // Where it is drawn: scripts find it there.
    Rectf GetBounds() const override { return bounds; }
    void SetBounds(const Rectf& value) override { bounds = value; }
    bool Contains(float x, float y) const override;
    Vector2f GetLocation() const override { return {bounds.x, bounds.y}; }
    void SetLocation(const Vector2f& location) override;

    float GetDepth() const override { return depth; }
    void Draw() override;

private:
    Rectf bounds;
    int perfectClickMS;
    int goodClickMS;
    float depth;
    HitErrorStats stats;
    Graphics::Font* font = nullptr; // not owned
    Name name;
    std::string heading;
};
