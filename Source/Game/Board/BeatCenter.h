#pragma once
// The target ring the dots fall towards. It follows the mouse; over a floor it lights up in the
// floor's colour and shows the symbol of the beat to click next, elsewhere it shows the keyhole
// that says no click counts here. It swells a little on every beat of the music.
#include "Framework/Components.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"
#include "Game/Levels/BeatType.h"

class GenericMessageSender;
struct PlayContext;

namespace Graphics
{
class Image;
}

class BeatCenter : public Object,
                   public GenericMessageReceiver,
                   public LocationComponent,
                   public ScaleComponent,
                   public IDrawable
{
public:
    static constexpr float kStartX = 400.0f;
    static constexpr float kStartY = 281.0f;
    static constexpr float kDepth = 995.0f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kOffFloorScale = 0.75f;
    // The ring light is a glow this many pixels across behind the ring.
    static constexpr float kRingLightSize = 132.0f;
    static constexpr float kRingLightAlpha = 0.55f;

    // Listens to "MouseQuadrant" and "Beat" of the sender (the level); the context's clock gives
    // the length of a step.
    BeatCenter(GenericMessageSender* levelSender, const PlayContext* context);

    // The image of a symbol while the ring is over a floor; null for Super, which keeps the image.
    static const char* ImageName(BeatType type);
    // The ring light's colour over floor 0 ... 3; white elsewhere.
    static ColorF RingLightColor(int floor);

    void OnMouseMoved(int x, int y);
    void OnQuadrant(int floor);
    // On a beat of the music (flag set): the ring swells and shrinks back over half a step.
    void OnBeat(bool onBeat);
    void SetNextBeatType(BeatType type);

    bool IsShown() const { return shown; }
    bool IsRingLightOn() const { return ringLightOn; }
    ColorF GetRingLightColor() const { return ringLightColor; }
    Vector2f GetRingLightLocation() const { return location; }
    float GetAlpha() const { return alpha; }
    Name GetImageName() const { return imageName; }
    BeatType GetNextBeatType() const { return nextType; }

    float GetDepth() const override { return kDepth; }
    void Draw() override;
    // The scale drawn: while a frame is drawn for the heard time, the pulse of the last step is
    // taken at that time rather than as the last update left it.
    float GetDrawnScale() const;

private:
    int pulseStep = -1; // the step whose arrival began the running pulse
    void ShowImage(const char* name);

    const PlayContext* context; // not owned
    bool shown = false;
    bool ringLightOn = false;
    ColorF ringLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float alpha = kOffFloorScale;
    BeatType nextType = BeatType::None;
    Name imageName;
    Graphics::Image* image = nullptr;     // not owned: a resource
    Graphics::Image* ringLight = nullptr; // not owned: a resource
};
