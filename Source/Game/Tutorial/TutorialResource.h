#pragma once
// A tutorial script (tag "tutorialItemList"): its items in file order, the name its completion is
// recorded under, its song and the story level that follows it.
#include <vector>

#include "Framework/Name.h"
#include "Game/Tutorial/TutorialItemData.h"

class TutorialResource
{
public:
    std::vector<TutorialItemData> items;
    // The key of the player's tutorial record.
    Name tutorialName;
    Name song;
    // The story level started when the tutorial is finished; empty: the main menu follows.
    Name nextLevel;

    // The beat line of the first item; empty without items.
    Name FirstBeatLine() const { return items.empty() ? Name() : items.front().beatline; }
};
