#pragma once
// Keeps one dot for every beat due within the steps shown ahead of the music, adding dots as
// their steps come into view and removing them once they are gone. How a dot looks is the
// business of the class that makes them.
#include <map>

#include "Framework/MessageValue.h"
#include "Framework/Object.h"

class IBeat;
class ObjectDatabase;
struct PlayContext;

class BeatSpotMeterBase : public Object
{
public:
    // Dots are objects of the database, which must outlive the meter.
    BeatSpotMeterBase(PlayContext& context, ObjectDatabase& database);
    ~BeatSpotMeterBase() override;

    virtual void RegisterDot(int step, Object* dot);
    // Removes the dot of the step from the mode.
    virtual void RemoveDot(int step);
    virtual int GetFirstShownStep() const;
    virtual int GetEndOfShownSteps() const;
    // Makes the dot of a beat and puts it into the mode; null shows nothing.
    virtual Object* CreateDot(int step, const IBeat& beat) = 0;

    // beatsOnScreen x 4 / rows per beat.
    int GetStepsShown() const { return stepsShown; }
    // The step of the earliest dot, or -1 without dots.
    int GetFirstDotStep() const { return dots.empty() ? -1 : dots.begin()->first; }
    const std::map<int, Object*>& GetDots() const { return dots; }
    // The beat a dot was made for.
    const std::map<int, BeatRecord>& GetShownBeats() const { return shownBeats; }

    // Brings the dots in line with the steps now in view.
    void Refresh();
    void OnUpdate(float step) override;

protected:
    PlayContext& context;
    ObjectDatabase& database;

private:
    int stepsShown = 12;
    std::map<int, Object*> dots; // not owned: dots live in the mode
    std::map<int, BeatRecord> shownBeats;
};
