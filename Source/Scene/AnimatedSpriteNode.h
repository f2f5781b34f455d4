#pragma once
// A sprite that shows frames of its sprite type's image list, driven by an animation controller.
// The controller is an object of the node's mode, so that it is updated every frame. A node made
// outside any mode keeps its controller and drives it from its own update, until the layout it
// belongs to hands its helpers to the mode it is made for (AddHelpersTo).
#include "Scene/DrawableNode.h"

#include <memory>

class AnimationController;
class ObjectDatabase;
class SpriteType;

class AnimatedSpriteNode : public DrawableNode
{
public:
    AnimatedSpriteNode();
    ~AnimatedSpriteNode() override;

    void OnUpdate(float step) override;
    void OnRemoved() override;
    void AddHelpersTo(ObjectDatabase& mode) override;
    void Draw(const Vector2f& offset) override;
    bool ContainsPoint(const Vector2f& point) override;

    // A new type replaces the controller by a new one; null leaves the node without frames.
    void SetSpriteType(SpriteType* type);
    SpriteType* GetSpriteType() const { return spriteType; }
    // Unknown names stop nothing and start nothing.
    void PlayAnimation(Name animationName, bool restart);
    // Stops the animation and shows the frame.
    void SetFrame(int index);
    // The image list index shown now; -1 without a type.
    int GetFrame() const;
    AnimationController* GetController() const { return controller; }
    void UpdateSize();

    // Stored only: no shared controller exists, so the node always has its own.
    bool useSharedAnimationController = false;

private:
    void DropController();

    SpriteType* spriteType = nullptr;          // not owned
    AnimationController* controller = nullptr; // in the database, or ownController
    std::unique_ptr<AnimationController> ownController;
    ObjectDatabase* controllerDatabase = nullptr; // the mode the controller was added to
    int controllerHandle = -1;
};
