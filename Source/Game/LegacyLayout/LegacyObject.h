#pragma once
// The objects of a legacy layout are flat: each is a node without parent kept directly in the
// mode's database, drawn by the database in depth order rather than by a tree walk, and reporting
// its visibility so that a hidden one takes no input.
#include "Framework/ObjectInterfaces.h"
#include "Scene/SceneNode.h"

template <typename Node> class LegacyObject : public Node, public IVisible
{
public:
    using Node::Node;

    // IDrawable
    void Draw() override
    {
        SceneNode& self = *this;
        if (self.IsWorldVisible())
            self.Draw(Vector2f{});
    }
    // The node's own drawing, which the line above would hide.
    using Node::Draw;

    // IVisible
    bool IsVisible() const override { return const_cast<LegacyObject&>(*this).IsWorldVisible(); }
    void SetVisible(bool visible) override { Node::SetVisible(visible); }
};
