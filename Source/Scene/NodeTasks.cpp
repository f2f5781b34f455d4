/*
 * Sets a scene node's visibility in one update and finishes at once, passing the whole step on.
 */
#include "Scene/NodeTasks.h"

TaskStatus NodeVisibleTask::Update(Object* object, float)
{
    auto* node = dynamic_cast<SceneNode*>(object);
    if (node == nullptr)
        throw std::runtime_error("NodeVisibleTask must be applied to a SceneNode");
    node->SetVisible(visible);
    return TaskStatus::DoneAfter(0.0f);
}
