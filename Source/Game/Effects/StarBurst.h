#pragma once
// Two stars turning in opposite directions that flash on every "Beat" and fade, while the burst
// is visible. Placement, scale, visibility and colour are passed on to both stars.
#include "Game/Effects/LightPair.h"
#include "Game/Effects/Star.h"

#include "Framework/Components.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"

class GenericMessageSender;

class StarBurst : public GenericMessageReceiver,
                  public Object,
                  public ScaleComponent,
                  public VisibleComponent,
                  public LocationComponent,
                  public DrawableLayerComponent
{
public:
    static constexpr int kRays = 8;
    static constexpr float kRaySize = 3.0f;
    static constexpr float kFlashSeconds = 0.5f;

    // Adds its two stars to the current mode. With a sender it flashes on that sender's "Beat".
    explicit StarBurst(GenericMessageSender* beatSender = nullptr, Graphics::Image* image = nullptr);
    ~StarBurst() override;

    void OnMessage(const ObjectMessage& message) override;

    void SetLocation(const Vector2f& value) override;
    void SetScale(const Vector2f& value) override;
    void SetScale(float x, float y) override { SetScale(Vector2f(x, y)); }
    void SetVisible(bool value) override;
    void SetColor(const ColorF& value);
    void SetDepth(float value) override;

    // The flash of one beat.
    void Flash();
    // Star 0 or 1; null when it has left its mode.
    Star* GetStar(size_t index) const { return stars.Get(index); }

private:
    LightPair<Star> stars;
};
