#pragma once
// Property tasks of scene nodes. They change a node's own state through its setters, so the
// node's world state is marked stale and the next relayout or world query picks the change up.
// Applied to an object that is no scene node they throw std::runtime_error.
#include "Base/Geometry.h"
#include "Framework/TimedTask.h"

#include <memory>

class NodeAlphaTask : public InterpolatingTask
{
public:
    NodeAlphaTask(float target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit NodeAlphaTask(float target);
    NodeAlphaTask(float target, float duration);
    NodeAlphaTask(float target, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    float start = 0.0f;
    float target;
};

class NodeColorTask : public InterpolatingTask
{
public:
    NodeColorTask(const ColorF& target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit NodeColorTask(const ColorF& target);
    NodeColorTask(const ColorF& target, float duration);
    NodeColorTask(const ColorF& target, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    ColorF start;
    ColorF target;
};

// The node's own position (relative to its parent).
class NodeLocationTask : public InterpolatingTask
{
public:
    NodeLocationTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit NodeLocationTask(Vector2f target);
    NodeLocationTask(Vector2f target, float duration);
    NodeLocationTask(Vector2f target, float duration, float ease);
    NodeLocationTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator);
    NodeLocationTask(float x, float y);
    NodeLocationTask(float x, float y, float duration);
    NodeLocationTask(float x, float y, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    Vector2f start;
    Vector2f target;
};

class NodeScaleTask : public InterpolatingTask
{
public:
    NodeScaleTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit NodeScaleTask(Vector2f target);
    NodeScaleTask(Vector2f target, float duration);
    NodeScaleTask(Vector2f target, float duration, float ease);
    NodeScaleTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator);
    NodeScaleTask(float x, float y);
    NodeScaleTask(float x, float y, float duration);
    NodeScaleTask(float x, float y, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    Vector2f start;
    Vector2f target;
};

// Shows or hides the node at once and passes the whole step on.
class NodeVisibleTask : public Task
{
public:
    explicit NodeVisibleTask(bool visible) : visible(visible) {}

    std::unique_ptr<Task> Clone() const override { return std::make_unique<NodeVisibleTask>(visible); }
    TaskStatus Update(Object* object, float step) override;

private:
    bool visible;
};
