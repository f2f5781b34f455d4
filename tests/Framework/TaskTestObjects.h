#pragma once
// Objects and tasks shared by the task tests.
#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Framework/Task.h"

#include <memory>
#include <string>
#include <vector>

// An object with every ability the property tasks change.
class Sprite : public Object,
               public ScaleComponent,
               public AlphaComponent,
               public LocationComponent,
               public OrientationComponent,
               public VisibleComponent
{
};

// Records each update's step and runs for a fixed number of updates, then ends with Done.
class CountingTask : public Task
{
public:
    CountingTask(std::vector<std::string>* log, std::string label, int updates)
        : log(log), label(std::move(label)), updates(updates)
    {
    }
    std::unique_ptr<Task> Clone() const override { return std::make_unique<CountingTask>(log, label, updates); }
    TaskStatus Update(Object*, float) override
    {
        log->push_back(label);
        return ++seen >= updates ? TaskStatus::Done : TaskStatus::Running;
    }

    std::vector<std::string>* log;
    std::string label;
    int updates;
    int seen = 0;
};

// Steps an object with the frame loop's fixed step.
inline void Step(Object& object, int updates, float step = 0.02f)
{
    for (int i = 0; i < updates; ++i)
    {
        object.Update(step);
    }
}
