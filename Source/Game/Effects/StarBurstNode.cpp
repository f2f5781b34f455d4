/*
 * Keeps two stars inside the node: both turn on update, flash to full alpha and fade on each Beat,
 * and are drawn at the node's world place, scale and alpha rather than at their own location or
 * visibility.
 */
#include "Game/Effects/StarBurstNode.h"

#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/EffectsContext.h"
#include "Game/Effects/StarBurst.h"

#include "Framework/GenericMessage.h"
#include "Framework/PropertyTasks.h"

StarBurstNode::StarBurstNode(GenericMessageSender* beatSender, Graphics::Image* image)
    : first(StarBurst::kRays, StarBurst::kRaySize, image), second(StarBurst::kRays, StarBurst::kRaySize, image)
{
    second.SetColor(ColorF(1.0f, 1.0f, 0.5f, 1.0f));
    second.SetRotationSpeed(-0.5f);
    static const Name beat("Beat");
    SetHandler(beat, [this](const GenericMessage&) { Flash(); });
    if (beatSender != nullptr)
    {
        Subscribe(beatSender, beat);
    }
}

void StarBurstNode::OnUpdate(float step)
{
    first.Update(step);
    second.Update(step);
}

void StarBurstNode::Flash()
{
    if (!IsWorldVisible())
    {
        return;
    }
    // With reduced flashing on, the gate, given the game time, decides whether this beat may
    // flash.
    if (Comfort::ReducedFlashing() && !gate.Allow(Effects::GameSeconds()))
    {
        return;
    }
    for (Star* star : {&first, &second})
    {
        // Clearing first makes each beat restart the fade from full alpha.
        star->ClearTasks({});
        star->SetAlpha(1.0f);
        star->AddTask(std::make_unique<AlphaTask>(0.0f, StarBurst::kFlashSeconds));
    }
}

void StarBurstNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    const Rectf rect = GetWorldRect();
    const Vector2f place(rect.x + offset.x, rect.y + offset.y);
    const ColorF world = GetWorldColor();
    for (Star* star : {&first, &second})
    {
        const ColorF own = star->GetColor();
        // An own alpha of 0.5 under a world alpha of 0.8 draws at 0.4.
        star->GetFan().Draw(place, GetWorldScale(), star->GetRotation(), ColorF(own.r, own.g, own.b, own.a * world.a));
    }
}
