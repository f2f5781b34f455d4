/*
 * Turns health and grade values into the meter's nodes. The fill is cropped and tinted by the
 * health fraction. The warning node's tasks switch between an endless blink while health is under
 * kWarningHealth and a single fade when health falls above that. The rank sprite's frame shows the
 * grade. The children are found by name once, at construction, and any missing one makes its part
 * a no-op.
 */
#include "Game/Board/GradeDisplay.h"

#include <algorithm>
#include <cmath>

#include "Framework/CompositeTasks.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/EffectsContext.h"
#include "Graphics/Image.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/NodeTasks.h"
#include "Scene/StaticSpriteNode.h"

namespace
{
// Colour arithmetic of the meter: every component clamped to 0 ... 1 after each operation.
ColorF Clamped(ColorF color)
{
    return {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f),
            std::clamp(color.a, 0.0f, 1.0f)};
}

ColorF Times(ColorF color, float factor)
{
    return Clamped({color.r * factor, color.g * factor, color.b * factor, color.a * factor});
}

ColorF Plus(ColorF a, ColorF b)
{
    return Clamped({a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a});
}

SceneNode* Child(SceneNode* parent, const char* name)
{
    // A null parent gives null, so a missing "base" also leaves "warning" null.
    return parent ? parent->FindChild(Name(name)) : nullptr;
}
} // namespace

GradeDisplay::GradeDisplay(SceneNode* meterNode)
    : meter(meterNode), fill(Child(meterNode, "fill")), warning(Child(Child(meterNode, "base"), "warning")),
      rank(Child(meterNode, "Rank"))
{
}

ColorF GradeDisplay::FillColor(float f)
{
    // Each weight is clamped before it is doubled, so a negative factor gives zero. f = 1 gives
    // pure yellow; f = 0.5 gives (0.5,0.5,0,0.5) + (0.5,0,0,0.5) = orange (1,0.5,0,1); f = 0 gives
    // pure red.
    const ColorF high = Times(Times(kHighColor, f - 0.25f), 2.0f);
    const ColorF low = Times(Times(kLowColor, 0.75f - f), 2.0f);
    return Plus(high, low);
}

void GradeDisplay::ShowHealth(float health, bool fell)
{
    healthShown = health;
    // Health runs on 0 to 100: 50 gives half the bar, and 100 or more gives a full bar.
    ShowFill(std::min(health * 0.01f, 1.0f));
    // While health is low this returns before the fall check, so a running blink is never replaced
    // by a flash.
    if (health < kWarningHealth)
    {
        // Only the first low update starts the blink; later low updates leave it running.
        if (!warningActive)
        {
            warningActive = true;
            StartBlink();
        }
        return;
    }
    // Leaving the low range stops the blink and hides the warning before any flash for this
    // update.
    if (warningActive)
    {
        warningActive = false;
        if (warning)
        {
            warning->ClearTasks({});
            warning->SetVisible(false);
        }
    }
    if (fell)
    {
        Flash();
    }
}

void GradeDisplay::ShowGrade(int value)
{
    grade = value;
    if (auto* sprite = dynamic_cast<AnimatedSpriteNode*>(rank.Get()))
    {
        sprite->SetFrame(value);
    }
}

void GradeDisplay::ShowFill(float fraction)
{
    auto* sprite = dynamic_cast<StaticSpriteNode*>(fill.Get());
    if (sprite == nullptr)
    {
        return;
    }
    sprite->SetColor(FillColor(fraction));
    const Graphics::Image* image = sprite->GetImage();
    if (image == nullptr)
    {
        return;
    }
    // Negative fractions show nothing; a 200-pixel image at 0.333 gives lround(66.6) = 67 pixels.
    const int width = static_cast<int>(std::lround(static_cast<float>(image->GetWidth()) * std::max(fraction, 0.0f)));
    // The colour was already updated above; only the crop is skipped when the width is unchanged.
    if (width == fillWidth)
    {
        return;
    }
    fillWidth = width;
    sprite->SetVisible(width > 0);
    sprite->SetSourceRect({0, 0, width, image->GetHeight()});
    sprite->SetSize(static_cast<float>(width), static_cast<float>(image->GetHeight()));
}

void GradeDisplay::StartBlink()
{
    if (!warning)
    {
        return;
    }
    // Clearing first keeps an earlier flash or blink from fighting the new blink.
    warning->ClearTasks({});
    warning->SetAlpha(1.0f);
    warning->SetVisible(true);
    warning->AddTask(
        MakeRepeatingTask(std::make_unique<NodeAlphaTask>(0.0f, kBlinkSeconds), std::make_unique<NodeAlphaTask>(1.0f)));
}

void GradeDisplay::Flash()
{
    if (!warning)
    {
        return;
    }
    // With reduced flashing the gate may refuse; a refused fall leaves the warning as it is.
    if (Comfort::ReducedFlashing() && !fallFlashes.Allow(Effects::GameSeconds()))
    {
        return;
    }
    warning->ClearTasks({});
    warning->SetAlpha(1.0f);
    warning->SetVisible(true);
    auto flash = std::make_unique<SerialTask>();
    flash->Add(std::make_unique<NodeAlphaTask>(0.0f, kFlashSeconds));
    flash->Add(std::make_unique<NodeVisibleTask>(false));
    warning->AddTask(std::move(flash));
}
