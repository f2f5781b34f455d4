#pragma once
// A push button: an image list of the four states (normal, hover, pressed, disabled), or of four
// three-slice triples drawn across the button's width, and an optional centred label. A click
// (press and release over the button) or its key broadcasts "ButtonClick".
#include "Scene/ControlNode.h"

#include <string>

class SoundList;

namespace Graphics
{
class ImageList;
}

class ButtonNode : public ControlNode
{
public:
    // The size follows the images, else the label; width is used with three-slice lists.
    ButtonNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
               int alphaSensitivity, int keyCode, SoundList* sounds);

    void Draw(const Vector2f& offset) override;
    bool HitPixel(int x, int y) override;

    MessageResult OnKeyDown(int key) override;
    MessageResult OnMouseMove(int x, int y) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;
    MessageResult OnMouseEnter() override { return MessageResult::Handled; }
    MessageResult OnMouseLeave() override { return MessageResult::Handled; }

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value) { text = value; }
    int GetKeyCode() const { return keyCode; }
    Graphics::ImageList* GetImages() const { return images; }
    SoundList* GetSounds() const { return sounds; }

private:
    int keyCode;
    Graphics::ImageList* images; // not owned
    std::string text;
    int alphaSensitivity;
    SoundList* sounds; // not owned; nothing is played from it
};
