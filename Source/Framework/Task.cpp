/*
 * Base task defaults: Clone throws naming the run-time class, Update ends using the whole step,
 * and messages never end the task.
 */
#include "Framework/Task.h"

#include "Base/Errors.h"
#include "Framework/TypeName.h"

std::unique_ptr<Task> Task::Clone() const
{
    THROW_ENGINE_ERROR(GetTypeName(typeid(*this)) + " does not implement Task::Clone.");
}

TaskStatus Task::Update(Object*, float)
{
    return TaskStatus::Done;
}

bool Task::HandleMessage(Object*, const ObjectMessage&)
{
    return true;
}
