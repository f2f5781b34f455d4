#include "Game/Trophies/RollableTrophyPanel.h"

RollableTrophyPanel::RollableTrophyPanel(SceneNode* node, TrophyCaption caption)
    : TrophyInfoPanel(node, std::move(caption))
{
    HoverOver(Child("bg"));
}
