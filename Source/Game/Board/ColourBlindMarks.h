#pragma once
// The colour-blind aid: a shape per floor colour drawn on each open floor, beside each falling dot
// of a floor colour and on each set icon waiting on a floor, so no judgement needs the colours.
// Any-floor, None and Super dots keep their look. The board display makes it only when the
// profile asks for the marks.
#include <array>
#include <optional>

#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"
#include "Game/Levels/BeatType.h"

class ResourceManager;
class BeatSpotMeter;
class FloorDisplay;

namespace Graphics
{
class Image;
}

enum class MarkShape
{
    Circle,
    Triangle,
    Square,
    Diamond,
};

class ColourBlindMarks : public Object, public IDrawable
{
public:
    // Above the dots (which stand at their height plus 1000) so a mark is never hidden under one.
    static constexpr float kDepth = 5000.0f;

    // A floor's mark stands this far along the diagonal of its box from the corner at the hub:
    // close to where the dots arrive, clear of the crowd lights on the rim.
    static constexpr float kFloorMarkFraction = 0.3f;

    // Where a floor's mark goes in its box, with the board's hub at hub.
    static Vector2f FloorMarkPlace(const Rectf& box, Vector2f hub);
    // The shape of a floor colour (0 to 3); none for the any-floor colour and bad values.
    static std::optional<MarkShape> ShapeOf(int color);
    // "cb_mark_green" ... for a floor's mark, with "_small" for dots and icons; null without a shape.
    static const char* ImageName(int color, bool small);
    // Whether a dot of this colour and type carries a mark.
    static bool MarksDot(int color, BeatType type);

    // The marks by floor colour: large on the floors, small beside dots and icons.
    struct Images
    {
        std::array<Graphics::Image*, kFloorCount> large{};
        std::array<Graphics::Image*, kFloorCount> small{};
        // The "cb_mark_*" resources; a missing one stays null and is not drawn.
        static Images FromResources(const ResourceManager& resources);
    };

    // meter: the level's (may be null); floors: the board's floor displays (null where missing).
    ColourBlindMarks(const BeatSpotMeter* meter, const std::array<FloorDisplay*, 4>& floors, const Images& images);

    float GetDepth() const override { return kDepth; }
    void Draw() override;

private:
    void DrawMark(int color, bool small, float centerX, float centerY);
    // The middle of the floors' boxes, where they meet at the hub.
    std::optional<Vector2f> Hub() const;

    const BeatSpotMeter* meter;          // not owned: the level's
    std::array<FloorDisplay*, 4> floors; // not owned: in the mode
    Images images;                       // not owned: resources
};
