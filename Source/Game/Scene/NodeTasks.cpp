/*
 * Tasks that ease one scene-node property, such as alpha, colour, local position or scale, from
 * its value when the task first runs to a target; the visible task acts at once. The constructors
 * chain into one form. A target alone gives duration 0 with the immediate interpolator, adding a
 * duration gives the linear one, and an ease builds a smooth one. The x,y forms wrap their values
 * into a Vector2f. Each Update records the start on its first call, advances the base timing, then
 * writes the interpolated value to the node.
 */
#include "Game/Scene/NodeTasks.h"

#include "Game/Scene/SceneNode.h"

#include <stdexcept>

namespace
{
// Each call makes a new smooth interpolator, unlike the shared immediate and linear ones.
std::shared_ptr<Interpolator> Smooth(float ease)
{
    return std::make_shared<SmoothInterpolator>(ease);
}

// dynamic_cast gives null for a null object as well as for a non-node object, so both throw with
// the given message.
SceneNode& RequireNode(Object* object, const char* message)
{
    auto* node = dynamic_cast<SceneNode*>(object);
    if (node == nullptr)
    {
        throw std::runtime_error(message);
    }
    return *node;
}
} // namespace

NodeAlphaTask::NodeAlphaTask(float target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), target(target)
{
}
// Duration 0 with the immediate interpolator: the target is set on the first update.
NodeAlphaTask::NodeAlphaTask(float target) : NodeAlphaTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
NodeAlphaTask::NodeAlphaTask(float target, float duration)
    : NodeAlphaTask(target, duration, LinearInterpolator::Shared())
{
}
NodeAlphaTask::NodeAlphaTask(float target, float duration, float ease) : NodeAlphaTask(target, duration, Smooth(ease))
{
}

std::unique_ptr<Task> NodeAlphaTask::Clone() const
{
    // The clone shares the interpolator through the shared_ptr and does not copy start, so it
    // reads its own start when it first runs.
    return std::make_unique<NodeAlphaTask>(target, duration, interpolator);
}

TaskStatus NodeAlphaTask::Update(Object* object, float step)
{
    SceneNode& node = RequireNode(object, "NodeAlphaTask must be applied to a SceneNode");
    // The start is read while elapsed is still 0, before the base update advances it; reading it
    // afterwards would miss the node's value when the task began.
    if (elapsed == 0.0f)
    {
        start = node.GetLocal().color.a;
    }
    // Its status is returned only after the node is written, so the update that finishes the task
    // still sets the property.
    const TaskStatus status = TimedTask::Update(object, step);
    node.SetAlpha(Interpolate(start, target));
    return status;
}

NodeColorTask::NodeColorTask(const ColorF& target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), target(target)
{
}
NodeColorTask::NodeColorTask(const ColorF& target) : NodeColorTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
NodeColorTask::NodeColorTask(const ColorF& target, float duration)
    : NodeColorTask(target, duration, LinearInterpolator::Shared())
{
}
NodeColorTask::NodeColorTask(const ColorF& target, float duration, float ease)
    : NodeColorTask(target, duration, Smooth(ease))
{
}

std::unique_ptr<Task> NodeColorTask::Clone() const
{
    return std::make_unique<NodeColorTask>(target, duration, interpolator);
}

TaskStatus NodeColorTask::Update(Object* object, float step)
{
    SceneNode& node = RequireNode(object, "NodeColorTask must be applied to a SceneNode");
    if (elapsed == 0.0f)
    {
        start = node.GetLocal().color;
    }
    const TaskStatus status = TimedTask::Update(object, step);
    // Each channel, alpha included, is eased on its own between the start colour and the target.
    node.SetColor(ColorF(Interpolate(start.r, target.r), Interpolate(start.g, target.g), Interpolate(start.b, target.b),
                         Interpolate(start.a, target.a)));
    return status;
}

NodeLocationTask::NodeLocationTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), target(target)
{
}
NodeLocationTask::NodeLocationTask(Vector2f target) : NodeLocationTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
NodeLocationTask::NodeLocationTask(Vector2f target, float duration)
    : NodeLocationTask(target, duration, LinearInterpolator::Shared())
{
}
NodeLocationTask::NodeLocationTask(Vector2f target, float duration, float ease)
    : NodeLocationTask(target, duration, Smooth(ease))
{
}
NodeLocationTask::NodeLocationTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator)
    : NodeLocationTask(Vector2f(x, y), duration, std::move(interpolator))
{
}
NodeLocationTask::NodeLocationTask(float x, float y) : NodeLocationTask(Vector2f(x, y)) {}
NodeLocationTask::NodeLocationTask(float x, float y, float duration) : NodeLocationTask(Vector2f(x, y), duration) {}
NodeLocationTask::NodeLocationTask(float x, float y, float duration, float ease)
    : NodeLocationTask(Vector2f(x, y), duration, ease)
{
}

std::unique_ptr<Task> NodeLocationTask::Clone() const
{
    return std::make_unique<NodeLocationTask>(target, duration, interpolator);
}

TaskStatus NodeLocationTask::Update(Object* object, float step)
{
    SceneNode& node = RequireNode(object, "NodeLocationTask must be applied to a SceneNode");
    if (elapsed == 0.0f)
    {
        // The start is the local position relative to the parent, matching the SetPosition call
        // below.
        start = {node.GetLocal().x, node.GetLocal().y};
    }
    const TaskStatus status = TimedTask::Update(object, step);
    node.SetPosition(Interpolate(start.x, target.x), Interpolate(start.y, target.y));
    return status;
}

NodeScaleTask::NodeScaleTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), target(target)
{
}
NodeScaleTask::NodeScaleTask(Vector2f target) : NodeScaleTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
NodeScaleTask::NodeScaleTask(Vector2f target, float duration)
    : NodeScaleTask(target, duration, LinearInterpolator::Shared())
{
}
NodeScaleTask::NodeScaleTask(Vector2f target, float duration, float ease)
    : NodeScaleTask(target, duration, Smooth(ease))
{
}
NodeScaleTask::NodeScaleTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator)
    : NodeScaleTask(Vector2f(x, y), duration, std::move(interpolator))
{
}
NodeScaleTask::NodeScaleTask(float x, float y) : NodeScaleTask(Vector2f(x, y)) {}
NodeScaleTask::NodeScaleTask(float x, float y, float duration) : NodeScaleTask(Vector2f(x, y), duration) {}
NodeScaleTask::NodeScaleTask(float x, float y, float duration, float ease)
    : NodeScaleTask(Vector2f(x, y), duration, ease)
{
}

std::unique_ptr<Task> NodeScaleTask::Clone() const
{
    return std::make_unique<NodeScaleTask>(target, duration, interpolator);
}

TaskStatus NodeScaleTask::Update(Object* object, float step)
{
    SceneNode& node = RequireNode(object, "NodeScaleTask must be applied to a SceneNode");
    if (elapsed == 0.0f)
    {
        // Both axes are eased separately, so a non-uniform start scale keeps its own path on each
        // axis.
        start = {node.GetLocal().scaleX, node.GetLocal().scaleY};
    }
    const TaskStatus status = TimedTask::Update(object, step);
    node.SetScale(Interpolate(start.x, target.x), Interpolate(start.y, target.y));
    return status;
}

TaskStatus NodeVisibleTask::Update(Object* object, float)
{
    SceneNode& node = RequireNode(object, "NodeVisibleTask must be applied to a SceneNode");
    node.SetVisible(visible);
    // The step is never read; DoneAfter(0.0f) reports that none of it was used.
    return TaskStatus::DoneAfter(0.0f);
}
