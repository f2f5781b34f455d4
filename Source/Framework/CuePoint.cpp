/*
 * Holds cue points in a registry that owns them by name; a task joins its cue point when
 * constructed and leaves it when it passes or is destroyed. Update records the task as arrived and
 * keeps it Running until the arrivals equal the participants. The task that completes the count
 * leaves at once, and because leaving shrinks both lists, each other waiter passes on its next
 * update. When the last one leaves, the cue point calls OnReached and removes itself from the
 * registry.
 */
#include "Framework/CuePoint.h"

#include "Base/Errors.h"
#include "Base/Log.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <map>

namespace
{
// Never destroyed at exit, so tasks that outlive static destruction can still leave their cue point.
std::map<Name, std::unique_ptr<CuePoint>>& Registry()
{
    static auto* registry = new std::map<Name, std::unique_ptr<CuePoint>>();
    return *registry;
}
} // namespace

// A random-UUID name keeps unnamed cue points from colliding in the registry.
CuePoint::CuePoint(Name name) : name(name.IsEmpty() ? MakeUniqueName() : name) {}

CuePoint::~CuePoint() = default;

Name CuePoint::MakeUniqueName()
{
    static boost::uuids::random_generator generator;
    return Name(boost::uuids::to_string(generator()));
}

CuePoint* CuePoint::Register(std::unique_ptr<CuePoint> cuePoint)
{
    if (!cuePoint)
    {
        return nullptr;
    }
    // operator[] makes an empty slot for a new name; an existing slot means the name is taken, and
    // the incoming cue point is destroyed by the throw.
    std::unique_ptr<CuePoint>& slot = Registry()[cuePoint->name];
    if (slot)
    {
        THROW_ENGINE_ERROR(std::string("A cue point named ") + cuePoint->name.GetText() + " already exists.");
    }
    slot = std::move(cuePoint);
    return slot.get();
}

CuePoint* CuePoint::Find(Name name)
{
    auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.get();
}

CuePoint* CuePoint::FindOrCreate(Name name)
{
    if (CuePoint* existing = Find(name))
    {
        return existing;
    }
    return Register(std::make_unique<CuePoint>(name));
}

void CuePoint::Join(CuePointTask* task)
{
    participants.push_back(task);
}

void CuePoint::Leave(CuePointTask* task)
{
    // Removing the task from both lists keeps their sizes comparable for the arrival test.
    std::erase(participants, task);
    std::erase(arrived, task);
    if (participants.empty() && arrived.empty())
    {
        OnReached();
        // Destroys this cue point when the registry holds it; nothing of it may be touched after.
        auto found = Registry().find(name);
        // Only the registry's own entry is erased, so a cue point that was never registered cannot
        // remove a registered one of the same name.
        if (found != Registry().end() && found->second.get() == this)
        {
            Registry().erase(found);
        }
    }
}

CuePointTask::CuePointTask(CuePoint* cuePoint) : cuePoint(cuePoint)
{
    if (cuePoint != nullptr)
    {
        cuePoint->Join(this);
    }
}

CuePointTask::CuePointTask(Name name) : CuePointTask(CuePoint::FindOrCreate(name)) {}

CuePointTask::~CuePointTask()
{
    if (cuePoint != nullptr)
    {
        cuePoint->Leave(this);
    }
}

TaskStatus CuePointTask::Update(Object*, float)
{
    if (cuePoint == nullptr)
    {
        LOG("CuePointTask updated without a cue point\n");
        return TaskStatus::Done;
    }
    // A task that is updated again while waiting is counted only once.
    if (std::find(cuePoint->arrived.begin(), cuePoint->arrived.end(), this) == cuePoint->arrived.end())
    {
        cuePoint->arrived.push_back(this);
    }
    if (cuePoint->arrived.size() < cuePoint->participants.size())
    {
        return TaskStatus::Running;
    }
    // The pointer is cleared before Leave, because Leave may destroy the cue point and the
    // destructor must not leave it a second time.
    CuePoint* passed = cuePoint;
    cuePoint = nullptr;
    passed->Leave(this);
    return TaskStatus::Done;
}
