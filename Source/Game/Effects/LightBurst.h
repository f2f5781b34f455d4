#pragma once
// Two lights (stars or wedges) driven as one burst: placement, scale, visibility, colour and
// depth are passed on to both, they flash on every "Beat" while the burst is visible (with reduced
// flashing on, at most three times a second), and they leave the mode with it. StarBurst and WedgeBurst add how their
// lights are made and move.
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Comfort/FlashLimiter.h"
#include "Game/Effects/EffectsContext.h"
#include "Game/Effects/LightPair.h"

#include "Framework/Components.h"
#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"
#include "Framework/PropertyTasks.h"

class GenericMessageSender;

template <typename Light>
class LightBurst : public GenericMessageReceiver,
                   public Object,
                   public ScaleComponent,
                   public VisibleComponent,
                   public LocationComponent,
                   public DrawableLayerComponent
{
public:
    static constexpr float kFlashSeconds = 0.5f;

    using GenericMessageReceiver::OnMessage;
    void OnMessage(const ObjectMessage& message) override
    {
        // The lights go with the burst.
        static const Name remove("Remove");
        if (message.name == remove)
        {
            lights.Remove();
        }
    }

    void SetLocation(const Vector2f& value) override
    {
        location = value;
        lights.ForEach([&](Light& light) { light.SetLocation(value); });
    }
    void SetScale(const Vector2f& value) override
    {
        scale = value;
        lights.ForEach([&](Light& light) { light.SetScale(value); });
    }
    void SetScale(float x, float y) override { SetScale(Vector2f(x, y)); }
    void SetVisible(bool value) override
    {
        visible = value;
        lights.ForEach([&](Light& light) { light.SetVisible(value); });
    }
    void SetColor(const ColorF& value)
    {
        lights.ForEach([&](Light& light) { light.SetColor(value); });
    }
    void SetDepth(float value) override
    {
        depth = value;
        lights.ForEach([&](Light& light) { light.SetDepth(value); });
    }

    // The flash of one beat; with reduced flashing at most three a second.
    void Flash()
    {
        if (!visible)
        {
            return;
        }
        if (Comfort::ReducedFlashing() && !gate.Allow(Effects::GameSeconds()))
        {
            return;
        }
        lights.ForEach(
            [](Light& light)
            {
                light.ClearTasks({});
                light.SetAlpha(1.0f);
                light.AddTask(std::make_unique<AlphaTask>(0.0f, kFlashSeconds));
            });
    }

protected:
    // Both lights start at half size and hidden, the burst at (400, 300); they join the given mode
    // (the burst keeps them without one). With a sender the burst flashes on that sender's "Beat".
    LightBurst(ObjectDatabase* mode, GenericMessageSender* beatSender, std::unique_ptr<Light> first,
               std::unique_ptr<Light> second)
    {
        for (Light* light : {first.get(), second.get()})
        {
            light->SetScale(0.5f, 0.5f);
            light->SetVisible(false);
        }
        scale = {0.5f, 0.5f};
        visible = false;
        location = {400.0f, 300.0f};
        lights.Adopt(mode, std::move(first), std::move(second));
        static const Name beat("Beat");
        SetHandler(beat, [this](const GenericMessage&) { Flash(); });
        if (beatSender != nullptr)
        {
            Subscribe(beatSender, beat);
        }
    }
    ~LightBurst() override = default;

    LightPair<Light> lights;
    FlashGate gate;
};
