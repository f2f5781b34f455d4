#pragma once
// Everything that lives in a mode, draws or takes input. Abilities come from the component
// mix-ins; behaviour over time comes from tasks on a default channel and on named channels.
#include "Framework/Name.h"
#include "Framework/TaskList.h"

#include <map>
#include <memory>

struct ObjectMessage;
class ObjectDatabase;
class Task;

class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual Name GetName() const { return {}; }
    virtual Name GetGroup() const { return {}; }
    virtual void OnUpdate(float step) {}
    virtual void OnMessage(const ObjectMessage& message) {}

    // Handle in the database that holds the object; -1 before it is added.
    int GetHandle() const { return handle; }
    // The database that holds the object; null before it is added.
    ObjectDatabase* GetMode() const { return owningMode; }

    // Runs the default channel, then each named channel in name order, then OnUpdate.
    void Update(float step);
    // Offers the message to the tasks of every channel, then to OnMessage.
    void HandleMessage(const ObjectMessage& message);

    void AddTask(std::unique_ptr<Task> task);
    // Replaces whatever the channel was doing by the task.
    void SetTask(Name channelName, std::unique_ptr<Task> task);
    void ClearTasks(Name channelName);
    // True while a named channel still runs a task.
    bool IsBusy() const;
    // The channel of a name, created when missing; the empty name is the default channel.
    TaskList& GetChannel(Name channelName);

    // Removes the object from the database that holds it.
    void RemoveFromMode();

private:
    friend class ObjectDatabase;

    int handle = -1;
    ObjectDatabase* owningMode = nullptr; // not owned; it owns the object
    std::unique_ptr<TaskList> tasks;
    std::map<Name, std::unique_ptr<TaskList>> taskChannels;
};
