/*
 * Builds a dancer with a random look and an optional beat icon. WalkTo tints it and starts a timed
 * walk to its spot, and OnUpdate advances the dance clock, keeps the icon beside the dancer and
 * sends a pending "BeatClicked" on arrival. Draw paints the current loop frame and the icon.
 */
#include "Game/Play/Dancer.h"

#include <algorithm>
#include <cmath>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/GenericMessage.h"
#include "Framework/IRandomNumberStream.h"
#include "Framework/PropertyTasks.h"
#include "Framework/ResourceManager.h"
#include "Game/Effects/SetItem.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/DanceSpot.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"
#include "Graphics/ImageList.h"

Dancer::Dancer(DanceFloor* floor, int color, int type, Vector2f location, IRandomNumberStream* random,
               const ResourceManager* resources)
    : floor(floor), beatColor(color), beatType(type), walkTarget(location)
{
    SetLocation(location);
    if (random)
    {
        // floor(5u) is clamped to 0..4, so a draw of exactly 1 still picks the last look.
        const int pick = static_cast<int>(std::floor(5.0f * random->NextUniform()));
        appearance = std::clamp(pick, 0, static_cast<int>(kAppearances.size()) - 1);
    }
    frames = resources != nullptr ? resources->GetObject<Graphics::ImageList>(Name(GetAppearanceName())) : nullptr;
    // The icon is made only when SetItem names an image list for that colour and type.
    if (!SetItem::ImageListName(color, static_cast<BeatType>(type)).empty())
    {
        icon = std::make_unique<SetItem>(resources, color, static_cast<BeatType>(type));
        icon->SetLocation(location + GetIconOffset());
    }
}

Dancer::~Dancer() = default;

void Dancer::WalkTo(DanceSpot* target)
{
    spot = target;
    // A null spot hides the dancer and starts no walk.
    if (!target)
    {
        SetVisible(false);
        return;
    }
    const Vector2f place = target->GetLocation();
    const float dy = place.y - floor->GetCentre().y;
    // The shade grows faster below the centre than above it. A spot 100 below the centre gives f =
    // 2.7, and one 40 above gives 1.0; channels are capped at 1.
    const float f = dy > 0.0f ? 1.2f + 0.015f * dy : 1.2f + 0.005f * dy;
    const ColorF tint = floor->GetTint();
    auto shade = [f](float channel) { return std::clamp(channel * f, 0.0f, 1.0f); };
    SetColor({shade(tint.r), shade(tint.g), shade(tint.b), 1.0f});
    // The dancer is drawn just in front of its spot, and the icon 0.1 in front of the dancer.
    depth = target->GetDepth() + 1.0f;
    if (icon)
    {
        icon->SetColor(GetColor());
        icon->SetDepth(GetIconDepth());
    }
    // Stored so that OnUpdate can tell when the walk has ended.
    walkTarget = place;
    AddTask(std::make_unique<LocationTask>(place, kWalkSeconds));
}

void Dancer::StopWalking()
{
    ClearTasks({});
}

void Dancer::AnnounceAfterWalk()
{
    if (!announced)
    {
        announced = true;
        announcePending = true;
    }
}

int Dancer::GetFrame(int frameCount) const
{
    if (frameCount <= 0)
    {
        return 0;
    }
    // For example, 1.3 s at 12 frames a second is frame 15, which becomes 7 in an 8-frame loop.
    return static_cast<int>(danceTime * kFramesPerSecond) % frameCount;
}

void Dancer::OnUpdate(float step)
{
    danceTime += step;
    const Vector2f at = GetLocation();
    if (icon)
    {
        icon->SetLocation(at + GetIconOffset());
        icon->Update(step);
    }
    // Arrival means being within 0.01 of the target on both axes; the flag is cleared first, so
    // the message goes out once.
    if (announcePending && std::abs(at.x - walkTarget.x) < 0.01f && std::abs(at.y - walkTarget.y) < 0.01f)
    {
        announcePending = false;
        GenericMessage(floor->GetContext().modeSender, PlayMessages::BeatClicked())
            .Add(ObjectHandle{GetHandle()})
            .Send();
    }
}

void Dancer::FadeIconOut(float seconds)
{
    if (icon)
    {
        icon->AddTask(std::make_unique<AlphaTask>(0.0f, seconds));
    }
}

void Dancer::Draw()
{
    if (!visible)
    {
        return;
    }
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    if (frames && frames->GetCount() > 0)
    {
        Graphics::DrawParameters parameters;
        parameters.imageColor = color;
        // The frame is drawn at the floored location.
        Graphics::DrawImage(frames->GetImage(GetFrame(frames->GetCount())), std::floor(location.x),
                            std::floor(location.y), parameters, canvas);
    }
    if (icon && iconVisible)
    {
        icon->Draw();
    }
}
