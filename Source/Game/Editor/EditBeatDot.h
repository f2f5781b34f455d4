#pragma once
// The editor's preview of a placed beat: the game's dot of its colour (or the Super dot) with its
// symbol's icon just below, sliding along the marker row with its step.
#include <memory>

#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Game/Levels/BeatType.h"

class ResourceManager;
class IBeatClock;
class SetItem;

namespace Graphics
{
class Image;
}

class EditBeatDot : public Object, public IDrawable
{
public:
    static constexpr float kDepth = 950.0f;
    static constexpr float kIconDrop = 0.15f;

    // A beat of type None shows as colour 4.
    // The pictures come from resources (none without them).
    EditBeatDot(int step, int color, BeatType type, const ILocation& origin, const IBeatClock& clock,
                const ResourceManager* resources);
    ~EditBeatDot() override;

    // The icon's tint of a beat colour.
    static ColorF IconTint(int color);

    int GetStep() const { return step; }
    int GetColor() const { return color; }
    BeatType GetType() const { return type; }
    Vector2f GetLocation() const { return location; }
    SetItem* GetIcon() const { return icon.get(); }

    void Place();
    void OnUpdate(float step) override;
    float GetDepth() const override { return kDepth; }
    void Draw() override;

private:
    int step;
    int color;
    BeatType type;
    const ILocation& origin;
    const IBeatClock& clock;
    Vector2f location;
    Graphics::Image* image = nullptr; // not owned: a resource
    std::unique_ptr<SetItem> icon;
};
