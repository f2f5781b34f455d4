#pragma once
// A panel that only shows captions, for the goals of the level selection: the whole panel is the
// hover area, and it always shows its trophy as it is, never animated.
#include "Game/Trophies/TrophyInfoPanel.h"

class ResourceManager;

class CaptionedTrophyPanel : public TrophyInfoPanel
{
public:
    CaptionedTrophyPanel(SceneNode* node, TrophyCaption caption, const ResourceManager* resources = nullptr);
    void Update(bool animated) override;
};
