/*
 * Builds the target ring. It starts at its start place, shrunk and showing the invalid keyhole,
 * and subscribes to the level's quadrant and beat messages. OnQuadrant switches between the
 * on-floor state (light in the floor's colour, full size, the next beat's symbol) and the
 * off-floor state, and OnBeat starts a shrinking pulse task. Draw takes its scale from
 * GetDrawnScale, which recomputes the pulse from the frame's elapsed time, and draws the ring
 * light, then the image.
 */
#include "Game/Board/BeatCenter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/GenericMessage.h"
#include "Framework/PropertyTasks.h"
#include "Framework/ResourceManager.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"
#include "Graphics/Image.h"

namespace
{
constexpr const char* kInvalidImage = "invalid_target_keyhole";
constexpr const char* kRingLightImage = "particle_dot";
// Half a step: the step's milliseconds times 0.0005 seconds.
constexpr float kPulseSecondsPerMs = 0.0005f;

Graphics::Image* FindImage(const PlayContext* context, const char* name)
{
    // Without a context or resource manager there is no image, and Draw then skips it.
    if (context == nullptr || context->resources == nullptr)
        return nullptr;
    return context->resources->GetObject<Graphics::Image>(Name(name));
}

// Draws the image centred on the point at the scale, tinted.
void DrawCentred(Graphics::Image* image, Vector2f at, float scale, const ColorF& tint, Graphics::ICanvas* canvas)
{
    Graphics::DrawParameters parameters;
    parameters.imageColor = tint;
    const float width = static_cast<float>(image->GetWidth()) * scale;
    const float height = static_cast<float>(image->GetHeight()) * scale;
    // At scale 1 the image is drawn unstretched at a floored corner; otherwise into a rounded
    // rectangle, so a 64-pixel image at 1.2 becomes 77 pixels wide with its left edge at round(x −
    // 38.4).
    if (scale == 1.0f)
    {
        Graphics::DrawImage(image, std::floor(at.x - width / 2.0f), std::floor(at.y - height / 2.0f), parameters,
                            canvas);
        return;
    }
    const Recti destination{static_cast<int>(std::lround(at.x - width / 2.0f)),
                            static_cast<int>(std::lround(at.y - height / 2.0f)), static_cast<int>(std::lround(width)),
                            static_cast<int>(std::lround(height))};
    Graphics::DrawStretchedImage(image, destination, parameters, canvas);
}
} // namespace

BeatCenter::BeatCenter(GenericMessageSender* levelSender, const PlayContext* context) : context(context)
{
    SetLocation({kStartX, kStartY});
    SetScale(kOffFloorScale, kOffFloorScale);
    ringLight = FindImage(context, kRingLightImage);
    ShowImage(kInvalidImage);
    if (levelSender)
    {
        SetHandler(PlayMessages::MouseQuadrant(),
                   [this](const GenericMessage& message)
                   {
                       if (message.GetKind(0) == MessageValue::kInt)
                       {
                           OnQuadrant(message.Get<int32_t>(0));
                       }
                   });
        SetHandler(PlayMessages::Beat(), [this](const GenericMessage& message)
                   { OnBeat(message.GetKind(1) == MessageValue::kBool && message.Get<bool>(1)); });
        Subscribe(levelSender, PlayMessages::MouseQuadrant());
        Subscribe(levelSender, PlayMessages::Beat());
    }
}

const char* BeatCenter::ImageName(BeatType type)
{
    switch (type)
    {
    case BeatType::None:
        return kInvalidImage;
    case BeatType::Plain:
        return "target_keyhole";
    case BeatType::Score:
        return "score_keyhole";
    case BeatType::Keyboard:
        return "keyboard_keyhole";
    case BeatType::Shoe:
        return "shoe_keyhole";
    case BeatType::Cube:
        return "cube_keyhole";
    case BeatType::Glasses:
        return "glasses_keyhole";
    case BeatType::Guitar:
        return "guitar_keyhole";
    // Null for any other type; ShowImage ignores null, so the current image stays.
    default:
        return nullptr;
    }
}

ColorF BeatCenter::RingLightColor(int floor)
{
    static constexpr std::array<ColorF, 4> kColors = {ColorF{0.0f, 1.0f, 0.0f, 1.0f}, ColorF{1.0f, 0.0f, 1.0f, 1.0f},
                                                      ColorF{1.0f, 0.5f, 0.0f, 1.0f}, ColorF{0.0f, 0.0f, 1.0f, 1.0f}};
    if (floor < 0 || floor > 3)
    {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    return kColors[static_cast<std::size_t>(floor)];
}

void BeatCenter::ShowImage(const char* name)
{
    if (name == nullptr)
    {
        return;
    }
    const Name wanted(name);
    // The same name again keeps the image already found, without another lookup.
    if (wanted == imageName)
    {
        return;
    }
    imageName = wanted;
    image = FindImage(context, name);
}

void BeatCenter::OnMouseMoved(int x, int y)
{
    SetLocation({static_cast<float>(x), static_cast<float>(y)});
}

void BeatCenter::OnQuadrant(int floor)
{
    if (floor < 0 || floor > 3)
    {
        // Off a floor the running pulse is dropped, and the alpha takes the same 0.75 as the
        // scale.
        ringLightOn = false;
        ClearTasks({});
        SetScale(kOffFloorScale, kOffFloorScale);
        alpha = kOffFloorScale;
        ShowImage(kInvalidImage);
        shown = false;
        return;
    }
    ringLightOn = true;
    ringLightColor = RingLightColor(floor);
    SetScale(1.0f, 1.0f);
    alpha = 1.0f;
    shown = true;
    // nextType is kept while the ring is off a floor, so a symbol set there shows on arrival.
    ShowImage(ImageName(nextType));
}

void BeatCenter::OnBeat(bool onBeat)
{
    if (!onBeat || !shown)
    {
        return;
    }
    // Without a clock a step counts as 1000 ms and no pulse step is recorded.
    const float msPerBeat = context && context->clock ? context->clock->GetMsPerBeat() : 1000.0f;
    ClearTasks({});
    SetScale(Comfort::CalmZoom(kPulseScale), Comfort::CalmZoom(kPulseScale));
    // Clearing first restarts any running pulse; the task shrinks back to 1 over msPerBeat ×
    // 0.0005 seconds, 0.25 s at 500 ms per beat.
    AddTask(std::make_unique<ScaleTask>(1.0f, 1.0f, msPerBeat * kPulseSecondsPerMs));
    pulseStep = context && context->clock ? context->clock->GetNextStep() : -1;
}

float BeatCenter::GetDrawnScale() const
{
    // When hidden, without timing, or once the clock has moved past the pulse's step, the
    // component scale left by the task is used.
    if (!shown || !context || !context->clock || !context->frameElapsedMs || pulseStep != context->clock->GetNextStep())
    {
        return scale.x;
    }
    // Half a step in milliseconds: at 500 ms per beat it is 250 ms, and 125 ms into the frame
    // gives done 0.5 and a scale of 1.2 − 0.2 × 0.5 = 1.1.
    const float pulseMs = context->clock->GetMsPerBeat() * kPulseSecondsPerMs * 1000.0f;
    const float done = pulseMs > 0.0f ? std::clamp(*context->frameElapsedMs / pulseMs, 0.0f, 1.0f) : 1.0f;
    return kPulseScale + (1.0f - kPulseScale) * done;
}

void BeatCenter::SetNextBeatType(BeatType type)
{
    nextType = type;
    if (shown)
    {
        ShowImage(ImageName(type));
    }
}

void BeatCenter::Draw()
{
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    const float drawnScale = GetDrawnScale();
    // A zero-width light would divide by zero below, so it is skipped.
    if (ringLightOn && ringLight && ringLight->GetWidth() > 0)
    {
        ColorF glow = ringLightColor;
        glow.a = kRingLightAlpha;
        // Scales the glow to kRingLightSize pixels times the drawn scale: a 66-pixel image at 1.1
        // is drawn at 132 / 66 × 1.1 = 2.2.
        DrawCentred(ringLight, location, kRingLightSize * drawnScale / static_cast<float>(ringLight->GetWidth()), glow,
                    canvas);
    }
    if (image)
    {
        DrawCentred(image, location, drawnScale, {1.0f, 1.0f, 1.0f, alpha}, canvas);
    }
}
