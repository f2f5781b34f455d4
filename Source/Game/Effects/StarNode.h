#pragma once
// A turning star drawn as part of a scene tree, placed, scaled and coloured by the node's world
// state.
#include "Game/Effects/Star.h"
#include "Scene/SceneNode.h"

class StarNode : public SceneNode
{
public:
    StarNode(int rayCount, float size, Graphics::Image* image = nullptr);

    void OnUpdate(float step) override;
    void Draw(const Vector2f& offset) override;
    // The drawing result (kNothingToDraw while hidden in the world).
    int DrawAt(const Vector2f& offset);

    Star& GetStar() { return star; }

private:
    Star star;
};
