#pragma once
// What check boxes and radio buttons share: an image list of state frames (single frames, or
// three-slice triples as wide as the node from a given frame count on), a label, a per-pixel hit
// test by alpha, and a click that counts only when the button is released over the control that
// took the press.
#include "Scene/ControlNode.h"

#include <string>

class SoundList;

namespace Graphics
{
class ImageList;
}

class ToggleControlNode : public ControlNode
{
public:
    bool HitPixel(int x, int y) override;

    MessageResult OnMouseMove(int x, int y) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;

    bool IsChecked() const { return checked; }
    const std::string& GetText() const { return text; }
    SoundList* GetSounds() const { return sounds; }

protected:
    ToggleControlNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                      int alphaSensitivity, SoundList* sounds, int threeSliceFrom);

    // The press was released over the control.
    virtual void OnClick() = 0;
    bool UsesThreeSlices() const;
    // The frame (the first of its triple when three-sliced) and the label, beside the control or
    // centred on it, vertically centred.
    void DrawFrameAndLabel(const Vector2f& offset, int frame, bool labelCentred);

    Graphics::ImageList* images; // not owned
    bool checked = false;

private:
    std::string text;
    int alphaSensitivity;
    SoundList* sounds; // not owned; nothing is played from it
    int threeSliceFrom;
};
