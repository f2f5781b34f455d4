#pragma once
// One line of the play settings panel made a control: a click on it (press and release on the
// line) runs an action, as the line's key does. Drawn as a thin frame, brighter under the pointer,
// so that the player sees the line takes clicks.
#include <functional>

#include "Framework/Components.h"
#include "Framework/Name.h"
#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"

class ClickableLine : public Object, public IDrawable, public BoundsComponent, public InputHandlerComponent
{
public:
    ClickableLine(Name name, const Rectf& bounds, std::function<void()> action) : name(name), action(std::move(action))
    {
        SetBounds(bounds);
    }

    Name GetName() const override { return name; }

    float GetDepth() const override { return 11.0f; } // over the panel
    void Draw() override;

    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;
    MessageResult OnMouseEnter() override;
    MessageResult OnMouseLeave() override;

private:
    Name name;
    std::function<void()> action;
    bool pressed = false;
    bool hovered = false;
};
