/*
 * Draws and checks radio buttons: the state number picks the frame, and checking walks the mode's
 * "RadioButton" database group to uncheck buttons of the same radio group. Unchecking touches no
 * other button. A click goes through SetChecked before the broadcast, so listeners already see the
 * new check.
 */
#include "Scene/RadioButtonNode.h"

#include "Framework/ObjectDatabase.h"
#include "Graphics/ImageList.h"

namespace
{
constexpr int kThreeSliceFrom = 5;
}

RadioButtonNode::RadioButtonNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text,
                                 float width, int alphaSensitivity, Name radioGroup, SoundList* sounds)
    : ToggleControlNode(images, font, text, width, alphaSensitivity, sounds, kThreeSliceFrom), radioGroup(radioGroup)
{
}

Name RadioButtonNode::GetGroup() const
{
    static const Name group("RadioButton");
    return group;
}

int RadioButtonNode::GetState() const
{
    if (!IsEnabled())
    {
        return 3;
    }
    // A checked button and one holding the capture with the pointer over it share state 2.
    if (checked || (HasCapture() && hover))
    {
        return 2;
    }
    return hover ? 1 : 0;
}

void RadioButtonNode::SetChecked(bool value)
{
    checked = value;
    if (!value)
    {
        return;
    }
    ObjectDatabase* database = GetMode();
    if (database == nullptr)
    {
        return;
    }
    for (int handle : database->GetGroup(GetGroup()))
    {
        auto* other = dynamic_cast<RadioButtonNode*>(database->GetObject(handle));
        // Buttons with the same object name as this one are left checked.
        if (other != nullptr && other != this && other->GetRadioGroup() == radioGroup && other->GetName() != GetName())
        {
            other->checked = false;
        }
    }
}

void RadioButtonNode::Draw(const Vector2f& offset)
{
    const int state = GetState();
    // With three-slice images each state takes three frames, so state 2 starts at frame 6.
    DrawFrameAndLabel(offset, UsesThreeSlices() ? 3 * state : state, true);
}

void RadioButtonNode::OnClick()
{
    SetChecked(true);
    Broadcast("RadioButtonClick");
}
