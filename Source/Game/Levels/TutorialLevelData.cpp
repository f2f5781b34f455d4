/*
 * Each tutorial level holds itself when made, and its ordinal is the held count at that moment.
 */
#include "Game/Levels/TutorialLevelData.h"

TutorialLevelData::TutorialLevelData()
{
    Hold();
    ordinal = static_cast<int>(GetHeld().size());
}
