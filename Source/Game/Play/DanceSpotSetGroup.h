#pragma once
// The sets of one symbol type on a floor, shown at one of the queue's set nodes: the node's
// "number" text counts the sets and its "icon" shows the symbol.
#include <vector>

#include "Base/Geometry.h"
#include "Framework/Object.h"

class DanceSpotSet;

class DanceSpotSetGroup : public Object
{
public:
    DanceSpotSetGroup(int type, int nodeIndex, Vector2f nodeLocation)
        : type(type), nodeIndex(nodeIndex), nodeLocation(nodeLocation)
    {
    }

    int GetType() const { return type; }
    int GetNodeIndex() const { return nodeIndex; }
    Vector2f GetNodeLocation() const { return nodeLocation; }
    const std::vector<DanceSpotSet*>& GetSets() const { return sets; }
    void AddSet(DanceSpotSet* set) { sets.push_back(set); }

    // The node's "number" text and the "icon" child shown: refreshed when a set has formed.
    void ShowSets()
    {
        shownNumber = static_cast<int>(sets.size());
        shownIcon = type;
    }
    int GetShownNumber() const { return shownNumber; }
    // The type whose word names the visible "icon" child; -1 before any.
    int GetShownIcon() const { return shownIcon; }

private:
    int type;
    int nodeIndex;
    Vector2f nodeLocation;
    std::vector<DanceSpotSet*> sets; // not owned: the sets live in the game mode
    int shownNumber = 0;
    int shownIcon = -1;
};
