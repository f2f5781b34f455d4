#pragma once
// A trophy panel whose "bg" is a hover area: over it the caption shows the trophy's text.
#include "Game/Trophies/TrophyInfoPanel.h"

class ResourceManager;

class RollableTrophyPanel : public TrophyInfoPanel
{
public:
    RollableTrophyPanel(SceneNode* node, TrophyCaption caption, const ResourceManager* resources = nullptr);
};
