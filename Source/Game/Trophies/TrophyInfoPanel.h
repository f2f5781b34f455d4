#pragma once
// One trophy shown in a panel node: the "icon" (an animated sprite, one frame per trophy
// ordinal), the "bg" and the "stamp" (shown once the trophy is complete) and the "meter", driven
// by a MeterBar. Updated at once the panel shows the trophy as it is; animated, the meter runs up
// to the trophy's progress and then the stamp lands.
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "Framework/Object.h"
#include "Game/Effects/NodeRef.h"
#include "Game/Trophies/MeterBar.h"
#include "Game/Trophies/TrophyCaption.h"

class ResourceManager;
class ITrophy;

class TrophyInfoPanel : public Object
{
public:
    static constexpr float kMeterSeconds = 2.0f;
    static constexpr float kStampStartScale = 2.0f;
    static constexpr float kStampOffset = 100.0f;
    static constexpr float kStampMoveSeconds = 0.2f;
    static constexpr float kStampScaleSeconds = 0.5f;

    // node: the panel's layout node (may be null); caption: where captions go; resources: where
    // the little stars' pictures are found (none without them).
    TrophyInfoPanel(SceneNode* node, TrophyCaption caption, const ResourceManager* resources = nullptr);
    ~TrophyInfoPanel() override;

    // Shows the trophy (null: an empty panel) without animation. Not owned; it must outlive the
    // panel or be replaced first.
    virtual void SetTrophy(const ITrophy* trophy);
    virtual void Update(bool animated);
    // The trophy's text into the caption node, and back.
    virtual void ShowCaption();
    virtual void RestoreCaption();

    void OnUpdate(float step) override;

    const ITrophy* GetTrophy() const { return trophy; }
    SceneNode* GetNode() const { return node.Get(); }
    const MeterBar& GetMeter() const { return *meter; }
    bool IsStampShown() const;
    const TrophyCaption& GetCaption() const { return caption; }

protected:
    MeterBar& MutableMeter() { return *meter; }
    const ResourceManager* GetResources() const { return resources; }
    SceneNode* Child(const char* name) const;
    // Makes the node a hover area that shows the caption on entry and restores it on leaving.
    void HoverOver(SceneNode* area);
    // Lands the stamp: from twice its size and down and right of its place, with little stars.
    void LandStamp();

private:
    const ResourceManager* resources; // not owned
    NodeRef node;
    NodeRef stamp;
    TrophyCaption caption;
    std::unique_ptr<MeterBar> meter;
    const ITrophy* trophy = nullptr;
    Vector2f stampHome{0.0f, 0.0f};
    std::vector<boost::signals2::scoped_connection> connections;
};
