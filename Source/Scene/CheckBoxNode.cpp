/*
 * Maps a check box's checked flag and visual state to a frame of its image list, and toggles the
 * flag on a click.
 */
#include "Scene/CheckBoxNode.h"

#include "Graphics/ImageList.h"

namespace
{
// Lists of 9 frames or more are treated as three-slice triples by the base class.
constexpr int kThreeSliceFrom = 9;
}

CheckBoxNode::CheckBoxNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                           int alphaSensitivity, SoundList* sounds)
    : ToggleControlNode(images, font, text, width, alphaSensitivity, sounds, kThreeSliceFrom)
{
}

int CheckBoxNode::GetDrawnFrame() const
{
    if (images == nullptr)
    {
        return -1;
    }
    const int count = images->GetCount();
    const int state = GetVisualState();
    // Checked frames start half way: 8 frames, checked, hover gives 1 + 4 = 5; 24 three-slice
    // frames, checked, pressed gives 6 + 12 = 18.
    const int half = checked ? count / 2 : 0;
    return UsesThreeSlices() ? 3 * state + half : state + half;
}

void CheckBoxNode::Draw(const Vector2f& offset)
{
    DrawFrameAndLabel(offset, GetDrawnFrame(), false);
}

void CheckBoxNode::OnClick()
{
    // Toggled before the broadcast, so listeners read the new state.
    checked = !checked;
    Broadcast("CheckBoxClick");
}
