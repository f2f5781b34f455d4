#pragma once
// A spout of particles as part of a scene tree: the emitter sits at the node's world position and
// follows the node's world visibility and alpha.
#include "Game/Effects/ConformingSpoutEmitter.h"
#include "Scene/SceneNode.h"

class SpoutEmitterNode : public SceneNode
{
public:
    explicit SpoutEmitterNode(Graphics::Image* image = nullptr);

    void OnUpdate(float step) override;
    void Draw(const Vector2f& offset) override;

    ConformingSpoutEmitter& GetEmitter() { return emitter; }
    Graphics::Image* GetImage() const { return image; }
    void SetImage(Graphics::Image* value);

private:
    // Passes a changed world state on to the emitter.
    void FollowWorld();

    ConformingSpoutEmitter emitter;
    Graphics::Image* image; // not owned
    bool known = false;
    bool lastVisible = false;
    float lastAlpha = 0.0f;
    Vector2f lastPosition;
};
