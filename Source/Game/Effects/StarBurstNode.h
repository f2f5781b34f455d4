#pragma once
// The star burst as part of a scene tree: two stars turning in opposite directions that flash on
// every "Beat" while the node is visible in the world (with reduced flashing on, at most three
// times a second).
#include "Game/Comfort/FlashLimiter.h"
#include "Game/Effects/Star.h"
#include "Scene/SceneNode.h"

#include "Framework/GenericMessageReceiver.h"

class GenericMessageSender;

class StarBurstNode : public SceneNode, public GenericMessageReceiver
{
public:
    explicit StarBurstNode(GenericMessageSender* beatSender = nullptr, Graphics::Image* image = nullptr);

    void OnUpdate(float step) override;
    void Draw(const Vector2f& offset) override;
    void Flash();

    Star& GetStar(size_t index) { return index == 0 ? first : second; }

private:
    Star first;
    Star second;
    FlashGate gate;
};
