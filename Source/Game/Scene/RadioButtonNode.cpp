/*
 * Draws a radio button from an image list with a centred label and checks it on a click. GetState
 * turns enabled, checked, capture and hover into one of four states, which picks a single frame or
 * a three-slice triple. Checking keeps buttons exclusive: it walks the current object database's
 * RadioButton group and unchecks each other button with the same radio group and a different name.
 * The mouse handlers pair a captured press with a release inside, as the check box does.
 */
#include "Game/Scene/RadioButtonNode.h"

#include "Framework/ObjectDatabase.h"
#include "Game/Scene/SliceDrawing.h"
#include "Graphics/ImageList.h"
#include "Graphics/TextDrawing.h"

#include <cmath>

namespace
{
// Below 5 frames the four states are single frames; from 5 on, state s draws the triple that
// starts at frame 3*s.
constexpr int kThreeSliceFrom = 5;
}

RadioButtonNode::RadioButtonNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text,
                                 float width, int alphaSensitivity, Name radioGroup, SoundList* sounds)
    : radioGroup(radioGroup), images(images), text(text), alphaSensitivity(alphaSensitivity), sounds(sounds)
{
    SetFont(font);
    if (images != nullptr && images->GetCount() > 0)
    {
        const float frameWidth = images->GetCount() < kThreeSliceFrom ? static_cast<float>(images->GetWidth(0)) : width;
        SetSize(frameWidth, static_cast<float>(images->GetHeight(0)));
    }
}

Name RadioButtonNode::GetGroup() const
{
    static const Name group("RadioButton");
    return group;
}

int RadioButtonNode::GetState() const
{
    // Disabled comes first, so a checked button that is disabled draws state 3.
    if (!IsEnabled())
    {
        return 3;
    }
    // While it is held down with the pointer inside, the button already looks checked before the
    // release.
    if (checked || (HasCapture() && hover))
    {
        return 2;
    }
    return hover ? 1 : 0;
}

void RadioButtonNode::SetChecked(bool value)
{
    // Unchecking touches no other button, and with no current database only this button changes.
    checked = value;
    if (!value)
    {
        return;
    }
    ObjectDatabase* database = ObjectDatabase::GetCurrent();
    if (database == nullptr)
    {
        return;
    }
    for (int handle : database->GetGroup(GetGroup()))
    {
        auto* other = dynamic_cast<RadioButtonNode*>(database->GetObject(handle));
        // Buttons with the same name are skipped, so two of them in one radio group can both be
        // checked.
        if (other != nullptr && other != this && other->GetRadioGroup() == radioGroup && other->GetName() != GetName())
        {
            // The field is written directly, not through SetChecked, so no further walk runs and
            // no message is sent.
            other->checked = false;
        }
    }
}

void RadioButtonNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    const Rectf rect = GetWorldRect();
    const Vector2f p{rect.x + offset.x, rect.y + offset.y};
    const float width = GetLocal().width;
    const float height = GetLocal().height;
    if (images != nullptr)
    {
        const Graphics::DrawParameters parameters = ControlParameters();
        if (images->GetCount() < kThreeSliceFrom)
        {
            images->Draw(GetState(), p.x, p.y, parameters, Canvas());
        }
        else
        {
            // Example: checked state 2 draws the triple starting at frame 6.
            DrawThreeSlice(images, 3 * GetState(), p.x, p.y, width, parameters, Canvas());
        }
    }
    if (!text.empty() && GetFont() != nullptr)
    {
        // The label is centred on the button: width 40 at x 10 gives floor(10+20.5)=30.
        Graphics::DrawText(text, std::floor(p.x + (width + 1.0f) / 2.0f), std::floor(p.y + (height + 1.0f) / 2.0f),
                           TextParameters(GetFont(), 1, 1), Canvas());
    }
}

bool RadioButtonNode::HitPixel(int x, int y)
{
    if (alphaSensitivity == 0 || images == nullptr || images->GetCount() == 0)
    {
        return true;
    }
    if (images->GetCount() >= kThreeSliceFrom)
    {
        return ThreeSliceAlphaAbove(images, x, y, alphaSensitivity);
    }
    return FrameAlphaAbove(images, 0, x, y, alphaSensitivity);
}

MessageResult RadioButtonNode::OnMouseMove(int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    return MessageResult::NotHandled;
}

MessageResult RadioButtonNode::OnMouseDown(MouseButton, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (hover)
    {
        TakeCapture();
    }
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}

MessageResult RadioButtonNode::OnMouseUp(MouseButton, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (HasCapture())
    {
        if (hover)
        {
            // Checking comes before the broadcast, so listeners see the group already updated. A
            // click on a button that is already checked still broadcasts.
            SetChecked(true);
            Broadcast("RadioButtonClick");
        }
        ReleaseCapture();
    }
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}
