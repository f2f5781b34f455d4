/*
 * Builds a set's spots at its group's node and seats dancers on them in arrival order.
 * SendComplete reports the set by type and handle through the mode sender.
 */
#include "Game/Play/DanceSpotSet.h"

#include "Framework/GenericMessage.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/Dancer.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"

DanceSpotSet::DanceSpotSet(DanceFloor* floor, int type, Vector2f nodeLocation, int spotCount) : floor(floor), type(type)
{
    const Vector2f size = floor != nullptr ? floor->GetSetSize() : Vector2f{0.0f, 0.0f};
    area = {nodeLocation.x, nodeLocation.y, size.x, size.y};
    for (int i = 0; i < spotCount; ++i)
    {
        // Every spot stands at the node itself, so all seated dancers walk to the same place.
        spots.push_back(std::make_unique<DanceSpot>(floor, i, DanceSpot::kSet, nodeLocation));
    }
}

void DanceSpotSet::AddDancer(Dancer* dancer)
{
    // Dancers beyond the spot count are still listed and stop walking, but they get no spot and do
    // not move.
    DanceSpot* spot = dancers.size() < spots.size() ? spots[dancers.size()].get() : nullptr;
    dancers.push_back(dancer);
    if (DanceSpot* old = dancer->GetSpot(); old && old->occupant == dancer)
    {
        old->occupant = nullptr;
    }
    dancer->StopWalking();
    if (spot)
    {
        spot->occupant = dancer;
        dancer->WalkTo(spot);
    }
}

void DanceSpotSet::SendComplete()
{
    GenericMessage(floor->GetContext().modeSender, PlayMessages::SetComplete())
        .Add(type)
        .Add(ObjectHandle{GetHandle()})
        .Send();
}
