/*
 * Keeps one EditBeat in the database for each step from the clock's current step through the next
 * kEditStepsShown steps. The map holds raw pointers by step; the database owns the markers, so the
 * destructor removes them from it.
 */
#include "Game/Editor/EditBeatMeter.h"

#include "Framework/ObjectDatabase.h"
#include "Game/Editor/EditGrid.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Play/IBeatClock.h"

EditBeatMeter::EditBeatMeter(ObjectDatabase& database, const ILocation& origin, const IBeatClock& clock,
                             int editBeatOffset, EditBeat::Writer writer, const ResourceManager* resources)
    : database(database), origin(origin), clock(clock), editBeatOffset(editBeatOffset), writer(std::move(writer)),
      resources(resources)
{
}

EditBeatMeter::~EditBeatMeter()
{
    RemoveAllMarkers();
}

void EditBeatMeter::SetLine(const BeatLine* value)
{
    RemoveAllMarkers();
    line = value;
}

void EditBeatMeter::RemoveMarker(int step)
{
    auto found = markers.find(step);
    if (found == markers.end())
        return;
    // A handle of -1 is not passed to the database; the map entry is dropped either way.
    if (found->second->GetHandle() != -1)
        database.Remove(found->second->GetHandle());
    markers.erase(found);
}

void EditBeatMeter::RemoveAllMarkers()
{
    // Erases the first key each time rather than iterating, since every call shrinks the map.
    while (!markers.empty())
        RemoveMarker(markers.begin()->first);
}

int EditBeatMeter::GetFirstStep() const
{
    return clock.GetBeatLineStep();
}

void EditBeatMeter::Refresh()
{
    // With no line the row keeps what it has; SetLine(nullptr) has already emptied it.
    if (line == nullptr)
        return;
    const int first = GetFirstStep();
    const int end = first + kEditStepsShown;
    // The map is ordered, so steps below first sit at the front and those at or past end at the
    // back; with first 10, steps 10 to 30 remain.
    while (!markers.empty() && markers.begin()->first < first)
        RemoveMarker(markers.begin()->first);
    while (!markers.empty() && markers.rbegin()->first >= end)
        RemoveMarker(markers.rbegin()->first);
    for (int step = first; step < end; ++step)
    {
        if (markers.count(step) != 0)
            continue;
        auto marker = std::make_unique<EditBeat>(step, line->GetBeat(step), IsAccentedStep(step, editBeatOffset),
                                                 origin, clock, writer, resources);
        EditBeat* kept = marker.get();
        // Ownership passes to the database; only the raw pointer is kept in the map.
        database.Add(std::move(marker));
        markers[step] = kept;
    }
}

void EditBeatMeter::OnUpdate(float)
{
    Refresh();
}
