#pragma once
// A place on a floor where one dancer stands: one of the 20 crowd spots, the front spot, a wait
// spot of the queue or a spot of a set.
#include "Framework/Components.h"
#include "Framework/Object.h"

class DanceFloor;
class Dancer;

class DanceSpot : public Object, public LocationComponent
{
public:
    enum Kind : int
    {
        kCrowd = 0,
        kFront = 1,
        kWait = 2,
        kSet = 3,
    };

    DanceSpot(DanceFloor* floor, int index, Kind kind, Vector2f location) : index(index), kind(kind), floor(floor)
    {
        SetLocation(location);
    }

    // Spots further down the board stand in front of those above them.
    float GetDepth() const { return location.y; }

    int index;
    Kind kind;
    DanceFloor* floor;          // not owned
    Dancer* occupant = nullptr; // not owned
};
