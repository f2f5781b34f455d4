#pragma once
// What the player sees of one dance floor on its scene node: the hilite under the mouse and the
// flash of a press, the warning while nobody dances, the meter lights of the crowd's size, the
// safe light while attrition is suspended, and the plates of the sets waiting in the queue.
// A closed floor shows only its "empty" child.
#include <array>
#include <optional>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"
#include "Game/Comfort/FlashLimiter.h"
#include "Game/Effects/NodeRef.h"

namespace Graphics
{
class Image;
}

class DanceFloor;
class GenericMessageSender;
class ObjectDatabase;
class WedgeBurst;

class FloorDisplay : public Object, public GenericMessageReceiver
{
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kWarningCycleSeconds = 0.75f;
    static constexpr int kMaxSetNodes = 5;
    static constexpr int kMeterLights = 7;

    struct SafeLightPlace
    {
        Vector2f position;
        float degrees;
    };
    // Where each floor's safe light stands and which way it points.
    static SafeLightPlace GetSafeLightPlace(int index);
    static constexpr float kSafeLightScaleX = 4.0f;
    static constexpr float kSafeLightScaleY = 2.0f;
    static constexpr float kSafeLightDepth = 1.0f;

    // node: the floor's scene node ("Floor_green" ...); floor: null for a closed floor. The safe
    // light goes into the mode, flashing on the sender's beats.
    // safeLightImage: the picture the safe light's rays are drawn with (null: none).
    FloorDisplay(ObjectDatabase& mode, SceneNode* node, DanceFloor* floor, int index, GenericMessageSender* levelSender,
                 Graphics::Image* safeLightImage = nullptr);
    ~FloorDisplay() override;

    // Brings the nodes in line with the floor where it changed.
    void OnUpdate(float step) override;

    // The level's hovered floor changed: the mouse came onto this floor (the hilite at alpha 1)
    // or left it (the hilite and the press flash fade out, the hilite hidden at once).
    void OnQuadrant(int hovered);
    void OnMousePress();

    int GetIndex() const { return index; }
    int GetMeterLevelShown() const { return meterLevel; }
    bool IsWarningShown() const { return warningShown; }
    WedgeBurst* GetSafeLight() const { return safeLight; }
    SceneNode* Child(const char* name) const;
    // The world box of the floor's background, open or closed; none without the node.
    std::optional<Rectf> GetFloorRect() const;
    // The same for an open floor only: none for a closed or hidden floor.
    std::optional<Rectf> GetOpenFloorRect() const;
    // The world boxes of the set icons now shown in the floor's queue plates.
    std::vector<Rectf> GetShownSetIconRects() const;

private:
    // Reduced flashing: a press flashes the floor at most three times a second.
    FlashGate pressFlashes;
    struct SetNodeShown
    {
        NodeRef node;
        bool visible = false;
        int number = -1;
        int icon = -1;
    };

    void HideAllButEmpty();
    void ShowMeter(int level);
    void ShowWarning(bool shown);
    void ShowSets();
    static void FadeOutAndHide(SceneNode* node);
    void OnMouseEnter();
    void OnMouseLeave();

    ObjectDatabase& mode;
    NodeRef node;
    DanceFloor* floor; // not owned: the level's
    int index;
    NodeRef hilite;
    NodeRef pressed;
    NodeRef warning;
    NodeRef bkg;
    std::array<NodeRef, kMeterLights> meterLights;
    std::array<SetNodeShown, kMaxSetNodes> setNodes;
    WedgeBurst* safeLight = nullptr; // in the mode
    int safeLightHandle = -1;
    int meterLevel = -1;
    bool warningShown = false;
    bool safeShown = false;
    bool isHovered = false;
    std::vector<boost::signals2::scoped_connection> connections;
};
