/*
 * Picks the floor for a beat. A coloured beat names its floor directly. A rainbow beat is sent, by
 * its type, to one of three rankers over the open floors. Each ranker scans its candidates in
 * index order and replaces the best only on a strictly better key, so ties go to the lowest floor
 * index.
 */
#include "Game/Simulation/FloorChoice.h"

#include <utility>

#include "Game/Levels/BeatType.h"
#include "Game/Levels/IBeat.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/Dancer.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/SpotQueue.h"

namespace
{
// A queue with waiting dancers, all of that symbol.
bool QueueFits(const DanceFloor& floor, BeatType type)
{
    const auto& loose = floor.GetQueue().GetLooseDancers();
    if (loose.empty())
    {
        // An empty queue never fits, so it is left to the second tier of SymbolFloor.
        return false;
    }
    for (const Dancer* dancer : loose)
    {
        if (dancer->GetBeatType() != static_cast<int>(type))
        {
            return false;
        }
    }
    return true;
}

// A queue of the symbol's kind, else an empty queue, else any; of those the floor whose crowd
// drifts away soonest.
int SymbolFloor(const std::vector<const DanceFloor*>& floors, BeatType type)
{
    std::vector<const DanceFloor*> matching;
    for (const DanceFloor* floor : floors)
    {
        if (QueueFits(*floor, type))
        {
            matching.push_back(floor);
        }
    }
    if (matching.empty())
    {
        for (const DanceFloor* floor : floors)
        {
            if (floor->GetQueue().GetLooseDancers().empty())
            {
                matching.push_back(floor);
            }
        }
    }
    if (matching.empty())
    {
        // When every queue holds other symbols, all open floors compete on their countdown alone.
        matching = floors;
    }
    const DanceFloor* best = matching.front();
    for (const DanceFloor* floor : matching)
    {
        if (floor->GetAttritionCountdown() < best->GetAttritionCountdown())
        {
            best = floor;
        }
    }
    return best->GetIndex();
}

// The most sets, then the fewest loose symbols to pay for.
int ScoreFloor(const std::vector<const DanceFloor*>& floors)
{
    auto key = [](const DanceFloor* floor) {
        // The pair compares the set count first, then the negated loose count, so fewer loose
        // dancers rank higher. For example, (2, -3) beats (2, -5) and (1, 0).
        return std::pair{floor->GetQueue().GetSetCount(),
                         -static_cast<int>(floor->GetQueue().GetLooseDancers().size())};
    };
    const DanceFloor* best = floors.front();
    for (const DanceFloor* floor : floors)
    {
        if (key(floor) > key(best))
        {
            best = floor;
        }
    }
    return best->GetIndex();
}

// The smallest crowd, then the one drifting away soonest.
int CrowdFloor(const std::vector<const DanceFloor*>& floors)
{
    auto key = [](const DanceFloor* floor) {
        // The smaller pair wins: dancer count first, then countdown. For example, (4, 10) beats
        // (4, 12) and (5, 1).
        return std::pair{floor->GetDancerCount(), floor->GetAttritionCountdown()};
    };
    const DanceFloor* best = floors.front();
    for (const DanceFloor* floor : floors)
    {
        if (key(floor) < key(best))
        {
            best = floor;
        }
    }
    return best->GetIndex();
}

} // namespace

namespace FloorChoice
{
std::vector<const DanceFloor*> OpenFloors(const GameLevel& level)
{
    std::vector<const DanceFloor*> floors;
    // Floors 0 to 3 are tried; a null floor is not open.
    for (int i = 0; i < 4; ++i)
    {
        if (const DanceFloor* floor = level.GetFloor(i))
        {
            floors.push_back(floor);
        }
    }
    return floors;
}

int FirstOpenFloor(const GameLevel& level)
{
    for (int i = 0; i < 4; ++i)
    {
        if (level.GetFloor(i))
        {
            return i;
        }
    }
    return -1;
}

int ChooseFloor(const GameLevel& level, const IBeat& beat)
{
    if (beat.GetColor() != kAnyFloor)
    {
        // Any colour other than kAnyFloor is returned as the floor index as it is.
        return beat.GetColor();
    }
    const std::vector<const DanceFloor*> floors = OpenFloors(level);
    if (floors.empty())
    {
        return -1;
    }
    if (IsSetSymbolType(beat.GetType()))
    {
        return SymbolFloor(floors, beat.GetType());
    }
    if (beat.GetType() == BeatType::Score)
    {
        return ScoreFloor(floors);
    }
    // Every other beat type goes to the smallest crowd.
    return CrowdFloor(floors);
}
} // namespace FloorChoice
