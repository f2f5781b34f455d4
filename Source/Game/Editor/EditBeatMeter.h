#pragma once
// The editor's row of step markers: one EditBeat for each of the 21 steps from the coming one,
// kept in the mode's database. Markers of steps that scrolled out go; steps that scrolled in get
// a marker showing the line's beat there.
#include <map>

#include "Framework/Object.h"
#include "Game/Editor/EditBeat.h"

class ResourceManager;
class BeatLine;
class ObjectDatabase;

class EditBeatMeter : public Object
{
public:
    // The database must outlive the meter; the markers' pictures come from resources (none without).
    EditBeatMeter(ObjectDatabase& database, const ILocation& origin, const IBeatClock& clock, int editBeatOffset,
                  EditBeat::Writer writer, const ResourceManager* resources);
    ~EditBeatMeter() override;

    // Null clears the row.
    void SetLine(const BeatLine* line);
    const BeatLine* GetLine() const { return line; }
    // Removes the marker of a step; the next update makes it again from the line.
    void RemoveMarker(int step);
    void RemoveAllMarkers();
    // Brings the markers in line with the steps now in view.
    void Refresh();
    void OnUpdate(float step) override;

    int GetFirstStep() const;
    const std::map<int, EditBeat*>& GetMarkers() const { return markers; }

private:
    ObjectDatabase& database;
    const ILocation& origin;
    const IBeatClock& clock;
    int editBeatOffset;
    EditBeat::Writer writer;
    const ResourceManager* resources; // not owned
    const BeatLine* line = nullptr;   // not owned
    std::map<int, EditBeat*> markers; // not owned: they live in the mode
};
