#pragma once
// A dancer made from a clicked beat: it keeps the beat's colour and type, stands on one spot of
// its floor, and carries the beat's symbol as an icon just above it. Dancers live in the game
// mode's database, so that messages can name them by handle; their floor holds them by pointer.
// A dancer draws its dance loop, tinted, with its top-left corner at its location, and its icon
// over it.
#include <array>
#include <memory>

#include "Framework/Components.h"
#include "Framework/Object.h"

class DanceFloor;
class DanceSpot;
class IRandomNumberStream;
class ResourceManager;
class SetItem;

namespace Graphics
{
class ImageList;
}

class Dancer : public Object, public LocationComponent, public ColorComponent, public VisibleComponent, public IDrawable
{
public:
    static constexpr float kWalkSeconds = 0.25f;
    static constexpr float kFramesPerSecond = 12.0f;
    static constexpr std::array<const char*, 5> kAppearances = {"female1A", "female1B", "male1A", "female2A",
                                                                "female2B"};

    // The look is drawn from the stream (the first without one).
    // The looks come from resources (none without them).
    Dancer(DanceFloor* floor, int color, int type, Vector2f location, IRandomNumberStream* random,
           const ResourceManager* resources = nullptr);
    ~Dancer() override;

    // Takes on the floor's tint, shaded by how far below the floor's centre the spot lies, and
    // walks there; no spot hides the dancer.
    void WalkTo(DanceSpot* spot);
    // Drops the walk in progress.
    void StopWalking();
    // Sends "BeatClicked" when it first reaches the spot it walks to, once in its life.
    void AnnounceAfterWalk();

    int GetBeatColor() const { return beatColor; }
    int GetBeatType() const { return beatType; }
    DanceSpot* GetSpot() const { return spot; }
    void SetSpot(DanceSpot* newSpot) { spot = newSpot; }
    DanceFloor* GetFloor() const { return floor; }
    int GetAppearance() const { return appearance; }
    const char* GetAppearanceName() const { return kAppearances[static_cast<std::size_t>(appearance)]; }
    Vector2f GetWalkTarget() const { return walkTarget; }
    Vector2f GetIconOffset() const { return {-10.0f, -5.0f}; }
    float GetIconDepth() const { return GetDepth() + 0.1f; }
    bool IsIconVisible() const { return iconVisible; }
    void SetIconVisible(bool visible) { iconVisible = visible; }
    // The icon fades to transparent over the seconds (a dancer leaving the queue).
    void FadeIconOut(float seconds);
    bool HasAnnounced() const { return announced; }
    // The frame of the dance loop, 12 a second.
    int GetFrame(int frameCount) const;

    // Drawing order: its spot's depth + 1.
    float GetDepth() const override { return depth; }
    void Draw() override;
    // The image list of its look (a resource), and the icon of its beat (null for beats without one).
    Graphics::ImageList* GetFrames() const { return frames; }
    SetItem* GetIcon() const { return icon.get(); }

    void OnUpdate(float step) override;

private:
    DanceFloor* floor;         // not owned
    DanceSpot* spot = nullptr; // not owned
    int beatColor;
    int beatType;
    int appearance = 0;
    bool iconVisible = true;
    bool announced = false;
    bool announcePending = false;
    float danceTime = 0.0f;
    float depth = 0.0f;
    Vector2f walkTarget;
    Graphics::ImageList* frames = nullptr; // not owned: a resource
    std::unique_ptr<SetItem> icon;
};
