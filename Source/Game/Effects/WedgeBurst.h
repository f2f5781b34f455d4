#pragma once
// Two wedges of light that swing back and forth in opposite phase about the burst's orientation
// and flash on every "Beat" while the burst is visible. The floors use one as their safe light.
#include "Game/Effects/LightBurst.h"
#include "Game/Effects/Wedge.h"

class WedgeBurst : public LightBurst<Wedge>, public OrientationComponent
{
public:
    static constexpr int kRays = 4;
    static constexpr float kRaySize = 3.0f;
    static constexpr float kSwingAngle = 0.34906585f; // 20 degrees
    static constexpr float kSwingSeconds = 1.5f;
    static constexpr float kSwingEase = 1.5f;

    // Adds its two wedges to the mode. With a sender it flashes on that sender's "Beat".
    explicit WedgeBurst(ObjectDatabase* mode, GenericMessageSender* beatSender = nullptr,
                        Graphics::Image* image = nullptr);
    ~WedgeBurst() override;

    // Sets the wedges a swing angle apart and starts their swing between the two angles.
    void SetOrientation(float value) override;

    Wedge* GetWedge(size_t index) const { return lights.Get(index); }

    // The channel of the swing, kept apart from the flash so that a beat does not stop the swing.
    static const Name& SwingChannel();
};
