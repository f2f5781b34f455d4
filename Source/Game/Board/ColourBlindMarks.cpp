/*
 * Draws the colour-blind shapes in one pass each frame. Hub averages the centres of the floors'
 * boxes, and FloorMarkPlace puts each open floor's large mark on the diagonal leading away from
 * the hub corner. Each shown set icon gets a small mark at its bottom-right corner, and each
 * visible coloured dot on the meter gets a small mark offset from its centre. Static helpers map a
 * colour index to a shape and a resource name. Images are looked up once through
 * Images::FromResources, and a missing one is skipped at draw time.
 */
#include "Game/Board/ColourBlindMarks.h"

#include <cmath>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Game/Board/FloorDisplay.h"
#include "Game/Play/BeatDot.h"
#include "Game/Play/BeatSpotMeter.h"
#include "Graphics/Image.h"

namespace
{
// Where a dot's mark sits from the dot's centre: down and right, overlapping the dot's rim.
constexpr float kDotMarkDx = 11.0f;
constexpr float kDotMarkDy = 9.0f;
} // namespace

Vector2f ColourBlindMarks::FloorMarkPlace(const Rectf& box, Vector2f hub)
{
    const float middleX = box.x + box.width / 2.0f;
    const float middleY = box.y + box.height / 2.0f;
    // The hub's corner, and the far corner the mark leans towards.
    const float hubX = hub.x >= middleX ? box.Right() : box.x;
    const float hubY = hub.y >= middleY ? box.Bottom() : box.y;
    const float farX = hub.x >= middleX ? box.x : box.Right();
    const float farY = hub.y >= middleY ? box.y : box.Bottom();
    return {hubX + (farX - hubX) * kFloorMarkFraction, hubY + (farY - hubY) * kFloorMarkFraction};
}

std::optional<MarkShape> ColourBlindMarks::ShapeOf(int color)
{
    static constexpr std::array<MarkShape, kFloorCount> kShapes = {MarkShape::Circle, MarkShape::Triangle,
                                                                   MarkShape::Square, MarkShape::Diamond};
    // Colours outside 0 to kFloorCount-1 have no shape, and both ImageName and MarksDot rest on
    // this check.
    if (color < 0 || color >= kFloorCount)
    {
        return std::nullopt;
    }
    return kShapes[static_cast<std::size_t>(color)];
}

const char* ColourBlindMarks::ImageName(int color, bool small)
{
    static constexpr std::array<const char*, kFloorCount> kLarge = {"cb_mark_green", "cb_mark_purple", "cb_mark_yellow",
                                                                    "cb_mark_blue"};
    static constexpr std::array<const char*, kFloorCount> kSmall = {"cb_mark_green_small", "cb_mark_purple_small",
                                                                    "cb_mark_yellow_small", "cb_mark_blue_small"};
    if (!ShapeOf(color))
    {
        return nullptr;
    }
    return (small ? kSmall : kLarge)[static_cast<std::size_t>(color)];
}

bool ColourBlindMarks::MarksDot(int color, BeatType type)
{
    return type != BeatType::Super && type != BeatType::None && ShapeOf(color).has_value();
}

ColourBlindMarks::Images ColourBlindMarks::Images::FromResources(const ResourceManager& resources)
{
    Images images;
    // The loop stays within kFloorCount, so ImageName never returns null here.
    for (int color = 0; color < kFloorCount; ++color)
    {
        const auto i = static_cast<std::size_t>(color);
        images.large[i] = resources.GetObject<Graphics::Image>(Name(ImageName(color, false)));
        images.small[i] = resources.GetObject<Graphics::Image>(Name(ImageName(color, true)));
    }
    return images;
}

ColourBlindMarks::ColourBlindMarks(const BeatSpotMeter* meter, const std::array<FloorDisplay*, 4>& floors,
                                   const Images& images)
    : meter(meter), floors(floors), images(images)
{
}

void ColourBlindMarks::DrawMark(int color, bool small, float centerX, float centerY)
{
    Graphics::Image* image = (small ? images.small : images.large)[static_cast<std::size_t>(color)];
    if (!image)
    {
        return;
    }
    // Flooring puts the image's top-left on a whole pixel: a 20-wide image centred at 10.5 starts
    // at x 0.
    const float x = std::floor(centerX - static_cast<float>(image->GetWidth()) / 2.0f);
    const float y = std::floor(centerY - static_cast<float>(image->GetHeight()) / 2.0f);
    Graphics::DrawImage(image, x, y, Graphics::DrawParameters::Default(), Graphics::GetDrawingContext().canvas);
}

std::optional<Vector2f> ColourBlindMarks::Hub() const
{
    Vector2f sum{0.0f, 0.0f};
    int count = 0;
    for (const FloorDisplay* floor : floors)
    {
        // Closed floors count too, since GetFloorRect needs only the background node, so the hub
        // does not move when a floor closes.
        if (const std::optional<Rectf> box = floor ? floor->GetFloorRect() : std::nullopt)
        {
            sum.x += box->x + box->width / 2.0f;
            sum.y += box->y + box->height / 2.0f;
            ++count;
        }
    }
    // One floor alone does not tell where the hub is.
    if (count < 2)
    {
        return std::nullopt;
    }
    return Vector2f{sum.x / static_cast<float>(count), sum.y / static_cast<float>(count)};
}

void ColourBlindMarks::Draw()
{
    const std::optional<Vector2f> hub = Hub();
    for (FloorDisplay* floor : floors)
    {
        if (!floor)
        {
            continue;
        }
        // Only an open, visible floor gets its large mark; without a hub the mark sits at the
        // box's centre.
        if (const std::optional<Rectf> box = floor->GetOpenFloorRect())
        {
            const Vector2f at =
                hub ? FloorMarkPlace(*box, *hub) : Vector2f{box->x + box->width / 2.0f, box->y + box->height / 2.0f};
            DrawMark(floor->GetIndex(), false, at.x, at.y);
        }
        for (const Rectf& icon : floor->GetShownSetIconRects())
        {
            // Icon marks sit on the icon's bottom-right corner rather than its centre.
            DrawMark(floor->GetIndex(), true, icon.Right(), icon.Bottom());
        }
    }
    if (!meter)
    {
        return;
    }
    for (const auto& [step, object] : meter->GetDots())
    {
        // Meter entries that are not a BeatDot are skipped, as are hidden dots and dots whose
        // colour or type carries no mark.
        const auto* dot = dynamic_cast<const BeatDot*>(object);
        if (dot && dot->IsVisible() && MarksDot(dot->GetColor(), dot->GetType()))
        {
            const Vector2f at = dot->GetLocation();
            DrawMark(dot->GetColor(), true, at.x + kDotMarkDx, at.y + kDotMarkDy);
        }
    }
}
