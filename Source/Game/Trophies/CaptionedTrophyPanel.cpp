#include "Game/Trophies/CaptionedTrophyPanel.h"

CaptionedTrophyPanel::CaptionedTrophyPanel(SceneNode* node, TrophyCaption caption)
    : TrophyInfoPanel(node, std::move(caption))
{
    HoverOver(node);
}

void CaptionedTrophyPanel::Update(bool)
{
    TrophyInfoPanel::Update(false);
}
