/*
 * Runs an object's tasks and messages: the default task list first, then named channels made on
 * demand and kept in a map ordered by name, then the object's own hooks.
 */
#include "Framework/Object.h"

#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectMessage.h"
#include "Framework/Task.h"

Object::Object() : tasks(std::make_unique<TaskList>()) {}

Object::~Object() = default;

void Object::Update(float step)
{
    tasks->Update(this, step);
    // Map iterators survive insertion, so a task may open a new channel meanwhile.
    for (auto& [name, channel] : taskChannels)
    {
        channel->Update(this, step);
    }
    OnUpdate(step);
}

void Object::HandleMessage(const ObjectMessage& message)
{
    tasks->HandleMessage(this, message);
    for (auto& [name, channel] : taskChannels)
    {
        channel->HandleMessage(this, message);
    }
    OnMessage(message);
}

void Object::AddTask(std::unique_ptr<Task> task)
{
    tasks->Add(std::move(task));
}

TaskList& Object::GetChannel(Name channelName)
{
    // No map entry is made for the empty name.
    if (channelName.IsEmpty())
    {
        return *tasks;
    }
    // operator[] inserts a null pointer for a new name, which is filled just below.
    std::unique_ptr<TaskList>& channel = taskChannels[channelName];
    if (!channel)
    {
        channel = std::make_unique<TaskList>();
    }
    return *channel;
}

void Object::SetTask(Name channelName, std::unique_ptr<Task> task)
{
    TaskList& channel = GetChannel(channelName);
    // Cleared first, so the new task is the channel's only one.
    channel.Clear();
    channel.Add(std::move(task));
}

void Object::ClearTasks(Name channelName)
{
    GetChannel(channelName).Clear();
}

bool Object::IsBusy() const
{
    // Only named channels count; the default list is not checked.
    for (const auto& [name, channel] : taskChannels)
    {
        if (channel->IsRunning())
        {
            return true;
        }
    }
    return false;
}

void Object::RemoveFromMode()
{
    // An object never added does nothing.
    if (owningMode != nullptr)
    {
        owningMode->Remove(handle);
    }
}
