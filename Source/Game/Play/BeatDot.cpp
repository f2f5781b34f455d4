/*
 * Places and draws one falling beat dot. Place puts it a number of steps of the fall above its
 * target, counted from the beat clock and leaning out from the board's middle. It hides the dot
 * once its step has passed, or when there is no clock or target. OnUpdate runs Place on every
 * update and sends the halfway message while the dot is near the target. Draw uses
 * GetDrawnLocation, which works the position out again for the frame's heard time when the context
 * has one, so the image and icon can move between updates.
 */
#include "Game/Play/BeatDot.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/GenericMessage.h"
#include "Framework/ResourceManager.h"
#include "Game/Effects/SetItem.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"
#include "Graphics/Image.h"

namespace
{
// The board's middle column, towards which the dots lean as they rise.
constexpr float kBoardMiddle = 400.0f;
// For each step still to fall, the dot is drawn this fraction of its target's offset from
// kBoardMiddle nearer the middle. A target at x 500 gives 3 units per step, so at 12 steps out the
// dot is at x 464.
constexpr float kLean = 0.03f;
// Sets the icon's depth a little past the dot's own, so the two never share one depth.
constexpr float kIconDepthOffset = 0.1f;
} // namespace

BeatDot::BeatDot(int step, int color, BeatType type) : step(step), color(color), type(type) {}

BeatDot::BeatDot(int step, int color, BeatType type, const PlayContext* context, const ILocation* target,
                 int stepsShown)
    : step(step), color(color), type(type), context(context), target(target),
      stepsShown(stepsShown > 0 ? stepsShown : 1)
{
    const ResourceManager* resources = context != nullptr ? context->resources : nullptr;
    // Without resources the image stays null, and Draw then draws only the icon.
    image = resources != nullptr ? resources->GetObject<Graphics::Image>(Name(ImageName(color, type))) : nullptr;
    // An icon is made only for colour and type pairs that have an image list name.
    if (!SetItem::ImageListName(color, type).empty())
    {
        icon = std::make_unique<SetItem>(resources, color, type);
        icon->CenterRegPoint(false);
    }
    // Placing at once means a new dot is either positioned or hidden before its first update.
    Place();
}

BeatDot::~BeatDot() = default;

const char* BeatDot::ImageName(int color, BeatType type)
{
    static constexpr const char* kByColor[] = {"beat_0", "beat_1", "beat_2", "beat_3", "beat_4"};
    // A Super beat takes the super image whatever its colour.
    if (type == BeatType::Super)
    {
        return "beat_super";
    }
    // None beats and colours outside 0..4 both fall back to the colour 4 image.
    if (type == BeatType::None || color < 0 || color > 4)
    {
        return kByColor[4];
    }
    return kByColor[color];
}

Vector2f BeatDot::PositionAt(Vector2f target, float stepsBefore, int stepsShown)
{
    const float horizontalSpeed = (target.x - kBoardMiddle) * kLean;
    // Each step covers kFallHeight / stepsShown units: with 12 steps that is 50 units per step, so
    // the dot enters 600 units above the target.
    const float verticalSpeed = kFallHeight / static_cast<float>(stepsShown > 0 ? stepsShown : 1);
    return {target.x - stepsBefore * horizontalSpeed, target.y - stepsBefore * verticalSpeed};
}

float BeatDot::StepsBeforeArrival() const
{
    // Without a clock the dot counts as a full stepsShown away.
    if (!context || !context->clock)
    {
        return static_cast<float>(stepsShown);
    }
    return StepsBeforeArrival(context->clock->GetElapsed());
}

float BeatDot::StepsBeforeArrival(float elapsedMs) const
{
    const IBeatClock& clock = *context->clock;
    // A clock that reports no positive beat length is treated as 1000 ms per beat, so the division
    // below stays finite.
    const float msPerBeat = clock.GetMsPerBeat() > 0.0f ? clock.GetMsPerBeat() : 1000.0f;
    // Worked through: step 10, beat-line step 8, and elapsed time plus the visual offset at half a
    // beat gives 11 - 8.5 = 2.5 steps still to fall.
    return static_cast<float>(step + 1) -
           (static_cast<float>(clock.GetBeatLineStep()) + (elapsedMs + context->visualOffsetMs) / msPerBeat);
}

Vector2f BeatDot::GetDrawnLocation() const
{
    // Falls back to where Place last put the dot when it is hidden or the frame's heard time is
    // unknown.
    if (!visible || !context || !context->clock || !context->frameElapsedMs || !target)
    {
        return location;
    }
    return PositionAt(target->GetLocation(), StepsBeforeArrival(*context->frameElapsedMs), stepsShown);
}

void BeatDot::Place()
{
    if (!context || !context->clock || !target)
    {
        visible = false;
        return;
    }
    const IBeatClock& clock = *context->clock;
    // The dot's step, moved by the clock's step offset, is compared with the next step; once it
    // falls behind, the dot hides.
    if (step + clock.GetStepOffset() < clock.GetNextStep())
    {
        visible = false;
        return;
    }
    location = PositionAt(target->GetLocation(), StepsBeforeArrival(), stepsShown);
    // The depth grows with y, so a dot lower on the board gets a greater depth.
    depth = location.y + kDepthOffset;
    visible = true;
    if (icon)
    {
        icon->SetLocation(location);
        icon->SetDepth(depth + kIconDepthOffset);
    }
}

bool BeatDot::IsIconVisible() const
{
    return visible && icon != nullptr;
}

void BeatDot::OnUpdate(float stepSeconds)
{
    Place();
    if (icon)
    {
        icon->Update(stepSeconds);
    }
    if (!visible || !context || !context->modeSender)
    {
        return;
    }
    // target is non-null here, because visible is set only after Place has found a target.
    const Vector2f goal = target->GetLocation();
    const float dx = location.x - goal.x;
    const float dy = location.y - goal.y;
    // Squared distances are compared, so no square root is needed. The message goes out on every
    // update while the dot is inside the radius, not just once.
    if (dx * dx + dy * dy < kHalfwayDistance * kHalfwayDistance)
    {
        GenericMessage(context->modeSender, PlayMessages::DancerHalfwayToTarget())
            .Add(color)
            .Add(static_cast<int>(type))
            .Add(ObjectHandle{GetHandle()})
            .Send();
    }
}

void BeatDot::Draw()
{
    if (!visible)
    {
        return;
    }
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    // Not snapped to whole pixels: a dot falls smoothly when frames come faster than its pixels.
    const Vector2f drawnAt = GetDrawnLocation();
    if (image)
    {
        const float x = drawnAt.x - static_cast<float>(image->GetWidth()) / 2.0f;
        const float y = drawnAt.y - static_cast<float>(image->GetHeight()) / 2.0f;
        Graphics::DrawImage(image, x, y, Graphics::DrawParameters::Default(), canvas);
    }
    if (icon)
    {
        // The icon follows the drawn position for this frame; the next Place sets it back to the
        // updated location.
        icon->SetLocation(drawnAt);
        icon->Draw();
    }
}
