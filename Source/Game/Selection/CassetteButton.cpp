/*
 * Each tape's hilite follows its scene node's mouse signals, and the group keeps a single tape
 * selected. The constructor connects the node's enter, leave, down and up signals to the button's
 * own handlers through scoped connections, so the handlers stop firing once the button is
 * destroyed. The group owns every button through unique pointers, and each button holds a
 * reference back to its group. A click runs group.Select, which deselects the others, reports the
 * song name and only then marks the chosen tape selected.
 */
#include "Game/Selection/CassetteButton.h"

#include "Scene/SceneNode.h"

CassetteButton::CassetteButton(SceneNode* tape, CassetteButtonGroup& group)
    : tape(tape), hilite(tape != nullptr ? tape->FindChild(Name("hilite")) : nullptr), group(group)
{
    // A null tape gets no hit test and no connections, so the button never reacts to the mouse.
    if (tape == nullptr)
        return;
    tape->SetHitTest(true);
    connections.emplace_back(tape->mouseEnter.connect([this](SceneNode*, Vector2f) { MouseEnter(); }));
    connections.emplace_back(tape->mouseLeave.connect([this](SceneNode*, Vector2f) { MouseLeave(); }));
    connections.emplace_back(tape->mouseDown.connect([this](SceneNode*, Vector2f, MouseButton) { MousePress(); }));
    connections.emplace_back(tape->mouseUp.connect(
        [this](SceneNode*, Vector2f, MouseButton)
        {
            // A click is a press and a release over the tape.
            if (pressed)
                Click();
        }));
}

std::string CassetteButton::GetName() const
{
    return tape != nullptr ? tape->GetNodeName().GetString() : std::string();
}

void CassetteButton::ShowHilite(bool shown, float alpha)
{
    if (hilite == nullptr)
        return;
    hilite->SetVisible(shown);
    hilite->SetAlpha(alpha);
}

void CassetteButton::MouseEnter()
{
    hovered = true;
    if (selected)
        return;
    ShowHilite(true, pressed ? kPressedAlpha : 1.0f);
}

void CassetteButton::MouseLeave()
{
    hovered = false;
    if (selected)
        return;
    // Leaving drops a press in progress, so releasing after coming back over the tape is not a
    // click.
    pressed = false;
    ShowHilite(false, 1.0f);
}

void CassetteButton::MousePress()
{
    if (selected)
        return;
    pressed = true;
    ShowHilite(true, kPressedAlpha);
}

void CassetteButton::Click()
{
    pressed = false;
    if (selected)
        return;
    group.Select(*this);
}

void CassetteButton::Deselect()
{
    selected = false;
    pressed = false;
    // Alpha goes back to full because the press was just cleared.
    ShowHilite(hovered, 1.0f);
}

CassetteButton& CassetteButtonGroup::Add(SceneNode* tape)
{
    buttons.push_back(std::make_unique<CassetteButton>(tape, *this));
    return *buttons.back();
}

void CassetteButtonGroup::Select(CassetteButton& chosen)
{
    for (const auto& button : buttons)
        if (button.get() != &chosen)
            button->Deselect();
    // The signal fires while the chosen tape is not yet marked selected, so its handlers still see
    // it unselected.
    songSelected(chosen.GetName());
    chosen.SetSelected(true);
    // The hilite is found again by name, because the button's own pointer to it is private.
    if (SceneNode* tape = chosen.GetTape())
        if (SceneNode* hilite = tape->FindChild(Name("hilite")))
        {
            hilite->SetVisible(true);
            hilite->SetAlpha(1.0f);
        }
}
