#pragma once
// One coming beat on the meter: its beat-line step, floor colour and symbol. The meter removes it
// once its step has passed. Once it knows the beat center it falls towards it, reaching it exactly
// when its step arrives, and draws its image centred with its symbol icon on top.
#include <memory>

#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Game/Levels/BeatType.h"

class SetItem;
struct PlayContext;

namespace Graphics
{
class Image;
}

class BeatDot : public Object, public IDrawable
{
public:
    // The dot enters this far above the center and has 200 units left when it starts calling out.
    static constexpr float kFallHeight = 600.0f;
    static constexpr float kHalfwayDistance = 200.0f;
    static constexpr float kDepthOffset = 1000.0f;

    BeatDot(int step, int color, BeatType type);
    // A dot that falls towards the target with the clock of the context.
    BeatDot(int step, int color, BeatType type, const PlayContext* context, const ILocation* target, int stepsShown);
    ~BeatDot() override;

    int GetStep() const { return step; }
    int GetColor() const { return color; }
    BeatType GetType() const { return type; }

    // "beat_0" ... "beat_4" by colour, "beat_super" for Super beats; colour 4 for None beats.
    static const char* ImageName(int color, BeatType type);
    // Where a dot stands o steps before its arrival: o steps of the fall above the target, and
    // drawn towards the middle of the board the higher it is.
    static Vector2f PositionAt(Vector2f target, float stepsBefore, int stepsShown);
    // How many steps (with the fraction of the current one) the dot still has to fall.
    float StepsBeforeArrival() const;
    // Where the dot is drawn: for the heard time of the frame being drawn when there is one
    // (PlayContext::frameElapsedMs), else where the last update placed it.
    Vector2f GetDrawnLocation() const;

    // Moves the dot for the clock's present reading; hides it once its step has arrived.
    void Place();
    void SetTarget(const ILocation* center)
    {
        target = center;
        Place();
    }
    Vector2f GetLocation() const { return location; }
    bool IsVisible() const { return visible; }
    bool IsIconVisible() const;
    SetItem* GetIcon() const { return icon.get(); }
    Graphics::Image* GetImage() const { return image; }

    void OnUpdate(float step) override;
    float GetDepth() const override { return depth; }
    void Draw() override;

private:
    float StepsBeforeArrival(float elapsedMs) const;

    int step;
    int color;
    BeatType type;
    const PlayContext* context = nullptr; // not owned
    const ILocation* target = nullptr;    // not owned: the beat center
    int stepsShown = 12;
    Vector2f location;
    float depth = kDepthOffset;
    bool visible = false;
    Graphics::Image* image = nullptr; // not owned: a resource
    std::unique_ptr<SetItem> icon;
};
