/*
 * Keeps one dot for each beat in the window of steps that starts at the beat line's current step
 * and runs stepsShown steps ahead. Refresh runs on every update. It drops dots whose step has left
 * the window or no longer has a beat, and asks the subclass for dots of newly due beats. The
 * database owns the dots; the meter removes them only by handle.
 */
#include "Game/Play/BeatSpotMeterBase.h"

#include <set>

#include "Framework/ObjectDatabase.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Levels/IBeatLine.h"
#include "Game/Play/PlayContext.h"

BeatSpotMeterBase::BeatSpotMeterBase(PlayContext& context, ObjectDatabase& database)
    : context(context), database(database)
{
    const int beatsOnScreen = context.definition ? context.definition->beatsOnScreen : 12;
    // With 12 beats on screen and 4 rows per beat, 12 steps are shown; with 2 rows per beat, 24.
    stepsShown = beatsOnScreen * 4 / context.GetRowsPerBeat();
}

BeatSpotMeterBase::~BeatSpotMeterBase()
{
    for (auto& [step, dot] : dots)
    {
        // A handle of -1 is taken to mean the dot is not in the database, so nothing is removed
        // for it.
        if (dot && dot->GetHandle() != -1)
        {
            database.Remove(dot->GetHandle());
        }
    }
}

void BeatSpotMeterBase::RegisterDot(int step, Object* dot)
{
    dots[step] = dot;
}

void BeatSpotMeterBase::RemoveDot(int step)
{
    auto found = dots.find(step);
    if (found == dots.end())
    {
        return;
    }
    if (found->second && found->second->GetHandle() != -1)
    {
        database.Remove(found->second->GetHandle());
    }
    dots.erase(found);
    shownBeats.erase(step);
}

int BeatSpotMeterBase::GetFirstShownStep() const
{
    return context.GetBeatLineStep();
}

int BeatSpotMeterBase::GetEndOfShownSteps() const
{
    return GetFirstShownStep() + stepsShown;
}

void BeatSpotMeterBase::Refresh()
{
    if (!context.beatLine)
    {
        return;
    }
    std::map<int, const IBeat*> due;
    for (int step = GetFirstShownStep(); step < GetEndOfShownSteps(); ++step)
    {
        const IBeat* beat = context.beatLine->GetBeat(step);
        if (beat && beat->GetType() != BeatType::None)
        {
            due[step] = beat;
        }
    }
    // The steps are collected first because RemoveDot erases from dots, which the loop is still
    // walking.
    std::set<int> gone;
    for (auto& [step, dot] : dots)
    {
        if (!due.count(step))
        {
            gone.insert(step);
        }
    }
    for (int step : gone)
    {
        RemoveDot(step);
    }
    for (auto& [step, beat] : due)
    {
        if (!dots.count(step))
        {
            // A null dot from CreateDot is registered as well, so that step is not asked for again
            // while it stays in view.
            shownBeats[step] = BeatRecord{beat->GetColor(), static_cast<int>(beat->GetType())};
            RegisterDot(step, CreateDot(step, *beat));
        }
    }
}

void BeatSpotMeterBase::OnUpdate(float)
{
    Refresh();
}
