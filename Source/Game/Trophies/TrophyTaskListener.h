#pragma once
// Watches one trophy task during one play of one story level. Its satisfied flag starts false;
// every change is announced as "TrophyTaskSatisfied" (satisfied, level, task) from the trophy
// manager, and when the level is won while the flag is true the task is recorded as met there.
// The kinds differ only in what they hear and when they count as satisfied.
#include <functional>
#include <map>
#include <set>

#include "Framework/GenericMessageReceiver.h"
#include "Framework/Name.h"
#include "Framework/Object.h"

class ITrophyPlayView;
class TrophyManager;

class TrophyTaskListener : public Object, public GenericMessageReceiver
{
public:
    // The view and the manager must outlive the listener.
    TrophyTaskListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager);

    Name GetTaskName() const { return task; }
    Name GetLevelName() const { return level; }
    int GetThreshold() const { return threshold; }
    bool IsSatisfied() const { return satisfied; }

protected:
    // Listens to the message on the level's sender.
    void Listen(Name message, Handler handler);
    // Listens to the Score beats' scoring, read through the view; messages it cannot read are skipped.
    void ListenToScoring(std::function<void(const struct QueueScoring& scoring)> onScoring);
    // Stores a new value and announces it; the same value again does nothing.
    void SetSatisfied(bool value);
    ITrophyPlayView& GetView() const { return view; }

private:
    void OnLevelWon();

    Name task;
    Name level;
    int threshold;
    bool satisfied = false;
    ITrophyPlayView& view;
    TrophyManager& manager;
};

// "grade": the current grade is at least the threshold; it follows the grade down again.
class GradeListener : public TrophyTaskListener
{
public:
    GradeListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager);
};

// "combo": the biggest combo of the play is at least the threshold.
class ComboListener : public TrophyTaskListener
{
public:
    ComboListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager);
};

// "sets": one Score beat cashed in at least threshold sets; stays satisfied.
class SetsListener : public TrophyTaskListener
{
public:
    SetsListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager);
    int GetBestScoring() const { return best; }

private:
    int best = 0;
};

// "sets_all": every queue of the level cashed in at least threshold sets in all; stays satisfied.
class SetsAllListener : public TrophyTaskListener
{
public:
    SetsAllListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager);

private:
    std::map<int, int> setsByQueue;
};

// "set_types": sets of at least threshold different types were cashed in; stays satisfied.
class SetTypesListener : public TrophyTaskListener
{
public:
    SetTypesListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager);

private:
    std::set<int> types;
};

// "sets_of_type": one queue cashed in at least threshold sets of one symbol; stays satisfied.
class SetsOfTypeListener : public TrophyTaskListener
{
public:
    SetsOfTypeListener(Name task, Name level, int threshold, int setType, ITrophyPlayView& view,
                       TrophyManager& manager);
    int GetSetType() const { return setType; }

private:
    int setType;
    std::map<int, int> setsByQueue;
};
