#pragma once
// A finished set: as many equal symbol dancers as a set takes, standing on the spots of their
// group's node. It lives in the game mode's database so that "SetComplete" can name it.
#include <memory>
#include <vector>

#include "Base/Geometry.h"
#include "Framework/Object.h"
#include "Game/Play/DanceSpot.h"

class Dancer;
class DanceFloor;

class DanceSpotSet : public Object
{
public:
    DanceSpotSet(DanceFloor* floor, int type, Vector2f nodeLocation, int spotCount);

    int GetType() const { return type; }
    const std::vector<Dancer*>& GetDancers() const { return dancers; }
    const std::vector<std::unique_ptr<DanceSpot>>& GetSpots() const { return spots; }
    // The box the set is shown in: from its node, the floor's set size (empty when unknown).
    Rectf GetArea() const { return area; }
    // Takes the dancer onto its next free spot; it walks to the group's node.
    void AddDancer(Dancer* dancer);
    // Sends "SetComplete" (type, this set) through the game mode's sender.
    void SendComplete();

private:
    DanceFloor* floor; // not owned
    int type;
    std::vector<std::unique_ptr<DanceSpot>> spots;
    std::vector<Dancer*> dancers; // not owned
    Rectf area;
};
