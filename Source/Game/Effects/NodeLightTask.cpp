/*
 * Each update sums the remaining lights at the node's world rectangle origin into a fresh colour
 * and clamps it. When limiting is on, each channel is also smoothed. Light removal signals shrink
 * the list, and once it is empty the task restores the node's colour and ends.
 */
#include "Game/Effects/NodeLightTask.h"

#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/LightObject.h"
#include "Scene/SceneNode.h"

#include <algorithm>

NodeLightTask::NodeLightTask(LightObject* light)
{
    AddLight(light);
}

NodeLightTask::~NodeLightTask() = default;

void NodeLightTask::AddLight(LightObject* light)
{
    if (light == nullptr)
    {
        return;
    }
    lights.push_back(light);
    connections.emplace_back(light->removed.connect([this](LightObject* gone) { std::erase(lights, gone); }));
}

std::unique_ptr<Task> NodeLightTask::Clone() const
{
    // The copy shares the lights but not the started state, so it remembers its own node's colour
    // when it first runs.
    auto copy = std::make_unique<NodeLightTask>();
    for (LightObject* light : lights)
    {
        copy->AddLight(light);
    }
    return copy;
}

TaskStatus NodeLightTask::Update(Object* object, float step)
{
    auto* node = dynamic_cast<SceneNode*>(object);
    if (node == nullptr)
    {
        return TaskStatus::Done;
    }
    if (!started)
    {
        // Captured on the first update rather than in the constructor, so a task queued early
        // remembers the colour the node has when the task actually starts. The limiters also begin
        // from that colour.
        started = true;
        remembered = node->GetLocal().color;
        // Read only once, so changing reduced flashing later leaves a running task as it is.
        limited = Comfort::ReducedFlashing();
        channels[0].Reset(remembered.r);
        channels[1].Reset(remembered.g);
        channels[2].Reset(remembered.b);
    }
    if (lights.empty())
    {
        node->SetColor(remembered);
        return TaskStatus::Done;
    }
    // The node's own alpha is kept: taking the combined alpha here would multiply the parent's
    // alpha in again on every update and fade the node out under a half-transparent parent.
    ColorF lit(0.0f, 0.0f, 0.0f, node->GetLocal().color.a);
    const Rectf place = node->GetWorldRect();
    for (const LightObject* light : lights)
    {
        light->AddContribution(lit, place.x, place.y);
    }
    lit = ClampColor(lit);
    if (limited)
    {
        lit.r = channels[0].Update(lit.r, step);
        lit.g = channels[1].Update(lit.g, step);
        lit.b = channels[2].Update(lit.b, step);
    }
    node->SetColor(lit);
    return TaskStatus::Running;
}
