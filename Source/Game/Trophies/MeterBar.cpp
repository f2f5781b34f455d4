/*
 * Shows a 0 to 1 value on a meter's nodes. Show scales the fill across and slides the star by the
 * same share of the fill's width. During an animation, OnUpdate moves the value linearly and drops
 * trail particles behind the star.
 */
#include "Game/Trophies/MeterBar.h"

#include <algorithm>

#include "Game/Effects/ParticleBurst.h"
#include "Scene/DrawableNode.h"

namespace
{
ParticleBurstPreset TrailDot()
{
    ParticleBurstPreset preset;
    preset.image = Name("particle_dot");
    preset.acceleration = {0.0f, 40.0f};
    preset.lifetime = 0.6f;
    preset.particles = 2;
    preset.firstAngle = 200.0f;
    preset.angleStep = 140.0f;
    preset.speed = 30.0f;
    return preset;
}
} // namespace

MeterBar::MeterBar(SceneNode* meterNode, const Object* holder, const ResourceManager* resources)
    : resources(resources), holder(holder)
{
    meter.Reset(meterNode);
    if (meterNode == nullptr)
        return;
    fill.Reset(meterNode->FindChild(Name("fill")));
    star.Reset(meterNode->FindChild(Name("star")));
    // The fill's width at construction is taken as the full bar.
    if (fill)
        fillWidth = fill->GetLocal().width;
    // The bar grows from its left end.
    if (auto* drawable = dynamic_cast<DrawableNode*>(fill.Get()))
        drawable->scaleAlignH = SceneNode::kAlignNear;
    if (star)
        starStartX = star->GetLocal().x;
    Show();
}

void MeterBar::SetValue(float level)
{
    animating = false;
    value = std::clamp(level, 0.0f, 1.0f);
    Show();
}

void MeterBar::AnimateTo(float level, float seconds, std::function<void()> whenDone)
{
    from = value;
    to = std::clamp(level, 0.0f, 1.0f);
    elapsed = 0.0f;
    duration = seconds;
    sinceTrail = 0.0f;
    done = std::move(whenDone);
    animating = true;
    // With seconds of zero or less, t is 1 on this call, so the bar lands and done runs before
    // AnimateTo returns.
    if (duration <= 0.0f || to == from)
        OnUpdate(0.0f);
}

void MeterBar::OnUpdate(float step)
{
    if (!animating)
        return;
    elapsed += step;
    const float t = duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f;
    // The value moves linearly: from 0.2 to 0.8 over 1 s, it is 0.5 after 0.5 s.
    value = from + (to - from) * t;
    Show();
    sinceTrail += step;
    if (sinceTrail >= kTrailInterval)
    {
        sinceTrail = 0.0f;
        const ParticleBurstPreset trail = TrailDot();
        ParticleBurst::Launch(holder != nullptr ? holder->GetMode() : GetMode(), trail, GetStarPosition(),
                              ParticleBurst::FindImage(trail, resources));
    }
    if (t >= 1.0f)
    {
        animating = false;
        // done is taken out and animating is cleared before the call, so a call that starts
        // another animation keeps its own done and state.
        if (std::function<void()> call = std::move(done))
            call();
    }
}

void MeterBar::Show()
{
    if (fill)
    {
        fill->SetScale(value, fill->GetLocal().scaleY);
        // An empty bar is hidden rather than drawn at zero width.
        fill->SetVisible(value > 0.0f);
    }
    if (star)
        star->SetPosition(starStartX + fillWidth * value, star->GetLocal().y);
}

Vector2f MeterBar::GetStarPosition() const
{
    SceneNode* at = star ? star.Get() : meter.Get();
    if (at == nullptr)
        return {0.0f, 0.0f};
    const Rectf rect = at->GetWorldRect();
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}
