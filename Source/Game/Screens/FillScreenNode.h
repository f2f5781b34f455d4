#pragma once
// A cover over the whole 800 x 600 screen in the node's colour, alpha included, drawn at its
// place in the scene order. Fades and the loading screen's black cover are made of it.
#include "Scene/DrawableNode.h"

class FillScreenNode : public DrawableNode
{
public:
    explicit FillScreenNode(const ColorF& color);

    void Draw(const Vector2f& offset) override;
};
