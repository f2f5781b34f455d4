/*
 * Provides the free-play parts of the win screen: the difficulty frame set from the choice's
 * selector, and Continue fading back to the free song selection with PopTo, which replaces the
 * whole stack.
 */
#include "Game/Results/WinFreeLevelMode.h"

#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/ChooseFreeLevelMode.h"

void WinFreeLevelMode::ShowOwnParts(SceneNode* layout)
{
    SetFrameBelow(layout, "difficulty", played.choice.selector);
}

void WinFreeLevelMode::Continue()
{
    FadeTo(std::make_unique<ChooseFreeLevelMode>(false), ModeOperation::PopTo);
}
