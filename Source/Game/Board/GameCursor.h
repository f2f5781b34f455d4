#pragma once
// The pointer of the game: it follows the mouse, above everything else, and shows the symbol of
// the beat to click next.
#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Game/Levels/BeatType.h"

namespace Graphics
{
class Image;
}

class ResourceManager;

class GameCursor : public Object, public LocationComponent, public IDrawable
{
public:
    static constexpr float kDepth = 1000000.0f;

    // The symbols' pictures come from resources (none without them).
    explicit GameCursor(const ResourceManager* resources);

    // The image of a symbol; null for Super, which keeps the image shown.
    static const char* ImageName(BeatType type);

    void OnMouseMoved(int x, int y) { SetLocation({static_cast<float>(x), static_cast<float>(y)}); }
    void SetNextBeatType(BeatType type);
    Name GetImageName() const { return imageName; }
    void SetShown(bool value) { shown = value; }
    bool IsShown() const { return shown; }

    float GetDepth() const override { return kDepth; }
    // The image's top-left pixel, the tip of its arrow, at the mouse.
    void Draw() override;

private:
    const ResourceManager* resources; // not owned
    Name imageName;
    bool shown = true;
    Graphics::Image* image = nullptr; // not owned: a resource
};
