#pragma once
// A mode whose screen is a scene tree: it creates the tree's root when entered, recomputes the
// nodes' world state after every update and draws the tree before the database's own drawables.
#include "Framework/ApplicationMode.h"

class SceneNode;

class SceneApplicationMode : public ApplicationMode
{
public:
    SceneApplicationMode() = default;
    ~SceneApplicationMode() override = default;

    void Enter() override;
    void Update(float step) override;
    void Draw() override;

    // Null until the mode is entered; owned by the mode's database.
    SceneNode* GetRoot() const { return root; }

protected:
    SceneNode* root = nullptr;
};
