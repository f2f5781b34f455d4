/*
 * Runs a scene tree inside a mode: the root is made on entry, relaid out after each update and
 * drawn before the base drawing.
 */
#include "Scene/SceneApplicationMode.h"

#include "Scene/SceneNode.h"

void SceneApplicationMode::Enter()
{
    auto node = std::make_unique<SceneNode>();
    root = node.get();
    Add(std::move(node));
}

void SceneApplicationMode::Update(float step)
{
    ApplicationMode::Update(step);
    if (root != nullptr)
    {
        Relayout(root);
    }
}

void SceneApplicationMode::Draw()
{
    if (root != nullptr)
    {
        DrawTree(root);
    }
    ApplicationMode::Draw();
}
