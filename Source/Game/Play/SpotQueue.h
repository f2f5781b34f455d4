#pragma once
// A floor's waiting line for symbol dancers. They wait on the wait spots in arrival order; when
// the first ones at its head carry the same symbol they form a set, kept in the group of that
// symbol at one of the set nodes. A Score beat empties the line.
#include <deque>
#include <memory>
#include <vector>

#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Game/Play/DanceSpot.h"

class DanceFloor;
class DanceSpotSet;
class DanceSpotSetGroup;
class Dancer;

class SpotQueue : public Object, public LocationComponent
{
public:
    // Wait spots stand 5 units up and left of their nodes; there are at most maxLoose of them,
    // and at most maxSets set nodes are used.
    SpotQueue(DanceFloor* floor, const std::vector<Vector2f>& waitNodes, const std::vector<Vector2f>& setNodes);
    ~SpotQueue() override;

    // The dancer waits at the back of the line; a line over its length sends its newest dancer
    // away. Then a set may form.
    void Join(Dancer* dancer);
    // The line is cashed in: loose dancers go onto the floor as plain dancers, the sets are
    // announced once more and the groups go.
    void Score();

    // Loose dancers plus the dancers of every set.
    int GetDancerCount() const;
    int GetSetCount() const;
    // The distinct symbol types of the sets, in ascending order.
    std::vector<int> GetSetTypes() const;

    int GetMaxLooseSymbols() const { return maxLooseSymbols; }
    int GetMaxSymbolSets() const { return maxSymbolSets; }
    int GetSymbolsPerSet() const { return symbolsPerSet; }
    const std::deque<Dancer*>& GetLooseDancers() const { return loose; }
    const std::vector<DanceSpotSetGroup*>& GetGroups() const { return groups; }
    DanceSpotSetGroup* FindGroup(int type) const;
    // Whether the set node of that index is shown (they start hidden).
    bool IsSetNodeVisible(int index) const;
    const std::vector<std::unique_ptr<DanceSpot>>& GetWaitSpots() const { return waitSpots; }

    // Removes every object the line put into the mode.
    void Release();

private:
    void PlaceLooseDancers();
    void TryToFormSet();
    void SetFormed(int type);

    DanceFloor* floor; // not owned
    std::vector<std::unique_ptr<DanceSpot>> waitSpots;
    std::vector<Vector2f> setNodes;
    std::vector<bool> setNodeVisible;
    int maxLooseSymbols;
    int maxSymbolSets;
    int symbolsPerSet;
    std::deque<Dancer*> loose;              // not owned: dancers live in the mode
    std::vector<DanceSpotSetGroup*> groups; // not owned: groups live in the mode
};
