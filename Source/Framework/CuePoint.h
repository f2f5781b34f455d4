#pragma once
// A named barrier: every task waiting at a cue point goes on in the update in which the last of
// them arrives. Cue points live in a process-wide registry keyed by name, which owns them; a cue
// point disappears with the last task that leaves it.
#include "Framework/Name.h"
#include "Framework/Task.h"

#include <memory>
#include <vector>

class CuePointTask;

class CuePoint
{
public:
    // The empty name gives a fresh unique name.
    explicit CuePoint(Name name = {});
    CuePoint(const CuePoint&) = delete;
    CuePoint& operator=(const CuePoint&) = delete;
    virtual ~CuePoint();

    // Called when the last participant has passed.
    virtual void OnReached() {}

    Name GetName() const { return name; }
    std::size_t GetParticipantCount() const { return participants.size(); }
    std::size_t GetArrivedCount() const { return arrived.size(); }

    // Hands a cue point to the registry and returns it; throws engine_error when the name is
    // taken. Used for cue points of derived classes.
    static CuePoint* Register(std::unique_ptr<CuePoint> cuePoint);
    static CuePoint* Find(Name name);
    // The cue point of that name, made when missing.
    static CuePoint* FindOrCreate(Name name);
    // A new name made from a random UUID.
    static Name MakeUniqueName();

private:
    friend class CuePointTask;

    void Join(CuePointTask* task);
    // Removes the task from both lists; when nobody is left, calls OnReached and destroys this.
    void Leave(CuePointTask* task);

    Name name;
    std::vector<CuePointTask*> participants; // not owned
    std::vector<CuePointTask*> arrived;      // not owned
};

class CuePointTask : public Task
{
public:
    // Null makes a task that ends at once.
    explicit CuePointTask(CuePoint* cuePoint);
    explicit CuePointTask(Name name);
    ~CuePointTask() override;

    TaskStatus Update(Object* object, float step) override;

    CuePoint* GetCuePoint() const { return cuePoint; }

private:
    CuePoint* cuePoint; // not owned
};
