#pragma once
// A check box: the first half of its image list shows the four states unchecked, the second half
// checked (single frames below 9 frames, three-slice triples from 9 on); its label stands 5
// pixels to the right. A click toggles it and broadcasts "CheckBoxClick".
#include "Game/Scene/ControlNode.h"

#include <string>

class SoundList;

namespace Graphics
{
class ImageList;
}

class CheckBoxNode : public ControlNode
{
public:
    CheckBoxNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                 int alphaSensitivity, SoundList* sounds);

    void Draw(const Vector2f& offset) override;
    bool HitPixel(int x, int y) override;

    MessageResult OnMouseMove(int x, int y) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;

    // Without a message.
    bool IsChecked() const { return checked; }
    void SetChecked(bool value) { checked = value; }
    const std::string& GetText() const { return text; }
    SoundList* GetSounds() const { return sounds; }
    // The frame drawn now (the first of a three-slice triple); -1 without images.
    int GetDrawnFrame() const;

private:
    bool checked = false;
    Graphics::ImageList* images; // not owned
    std::string text;
    int alphaSensitivity;
    SoundList* sounds; // not owned; nothing is played from it
};
