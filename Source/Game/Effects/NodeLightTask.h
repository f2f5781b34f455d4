#pragma once
// Colours a scene node by the lights around it, every update, for as long as one of its lights is
// left; then gives the node back the colour it had when the task started. With reduced flashing on
// when it starts, each colour channel passes a flash limiter: a light that flickers colours the
// node at most three times a second.
#include "Base/Geometry.h"
#include "Framework/Task.h"
#include "Game/Comfort/FlashLimiter.h"

#include <boost/signals2/connection.hpp>

#include <array>
#include <memory>
#include <vector>

class LightObject;

class NodeLightTask : public Task
{
public:
    NodeLightTask() = default;
    explicit NodeLightTask(LightObject* light);
    ~NodeLightTask() override;

    // The light stays owned by its mode; it is dropped when it leaves.
    void AddLight(LightObject* light);
    std::size_t GetLightCount() const { return lights.size(); }

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    std::vector<LightObject*> lights; // not owned
    std::vector<boost::signals2::scoped_connection> connections;
    bool started = false;
    bool limited = false;
    ColorF remembered;
    std::array<FlashLimiter, 3> channels;
};
