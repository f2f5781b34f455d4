/*
 * A trophy panel hovered anywhere on its node, whose updates always drop the animated flag.
 */
#include "Game/Trophies/CaptionedTrophyPanel.h"

CaptionedTrophyPanel::CaptionedTrophyPanel(SceneNode* node, TrophyCaption caption, const ResourceManager* resources)
    : TrophyInfoPanel(node, std::move(caption), resources)
{
    HoverOver(node);
}

void CaptionedTrophyPanel::Update(bool)
{
    TrophyInfoPanel::Update(false);
}
