/*
 * A trophy panel that takes hover only over its "bg" child.
 */
#include "Game/Trophies/RollableTrophyPanel.h"

RollableTrophyPanel::RollableTrophyPanel(SceneNode* node, TrophyCaption caption, const ResourceManager* resources)
    : TrophyInfoPanel(node, std::move(caption), resources)
{
    HoverOver(Child("bg"));
}
