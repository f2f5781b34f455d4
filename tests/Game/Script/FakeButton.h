#pragma once
// A control the mode's database hovers and presses, as buttons are: it has an area, and may
// refuse the pointer while it enters (a button that pops up takes clicks only once it has).
#include "Framework/Components.h"
#include "Scene/SceneNode.h"

class FakeButton : public SceneNode, public EnableComponent, public IBounds
{
public:
    Vector2f GetLocation() const override { return {}; }
    void SetLocation(const Vector2f&) override {}
    Rectf GetBounds() const override { return const_cast<FakeButton*>(this)->GetWorldRect(); }
    void SetBounds(const Rectf&) override {}
    bool Contains(float x, float y) const override
    {
        return !entering && const_cast<FakeButton*>(this)->IsWorldVisible() && GetBounds().Contains(x, y);
    }

    bool entering = false;
};
