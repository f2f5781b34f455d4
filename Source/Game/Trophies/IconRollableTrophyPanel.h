#pragma once
// The trophy room's panel: besides the panel children it has the trophy itself ("trophy"), its
// dark silhouette ("shadow"), the text box ("info") and a frame lit while the pointer is over the
// panel ("outline"). A trophy completed since the last visit is revealed: the silhouette fades,
// the trophy pops in with little stars, then the meter runs up and the stamp lands.
#include "Game/Trophies/CueTimeline.h"
#include "Game/Trophies/TrophyInfoPanel.h"

class ResourceManager;

class IconRollableTrophyPanel : public TrophyInfoPanel
{
public:
    static constexpr float kAppearSeconds = 0.4f;
    static constexpr float kShadowFadeSeconds = 0.6f;
    static constexpr float kPopSeconds = 0.4f;
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr float kPopScale = 1.25f;

    IconRollableTrophyPanel(SceneNode* node, TrophyCaption caption, const ResourceManager* resources = nullptr);

    void ShowCaption() override;
    void RestoreCaption() override;

    // At once: the trophy, the full meter and the stamp.
    void ShowComplete();
    // At once: the silhouette and the meter at the trophy's progress.
    void ShowIncomplete();
    // The silhouette now, the reveal after the delay.
    void Reveal(float delay);
    // The panel fades in after the delay (it is hidden until then).
    void Appear(float delay);

    void OnUpdate(float step) override;
    bool IsTrophyShown() const;
    bool IsBusy() const { return !timeline.IsEmpty(); }

private:
    void ShowTrophy(bool shown);

    CueTimeline timeline;
};
