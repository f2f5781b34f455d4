#pragma once
// A check box: the first half of its image list shows the four states unchecked, the second half
// checked (single frames below 9 frames, three-slice triples from 9 on); its label stands 5
// pixels to the right. A click toggles it and broadcasts "CheckBoxClick".
#include "Scene/ToggleControlNode.h"

class CheckBoxNode : public ToggleControlNode
{
public:
    CheckBoxNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                 int alphaSensitivity, SoundList* sounds);

    void Draw(const Vector2f& offset) override;

    // Without a message.
    void SetChecked(bool value) { checked = value; }
    // The frame drawn now (the first of a three-slice triple); -1 without images.
    int GetDrawnFrame() const;

private:
    void OnClick() override;
};
