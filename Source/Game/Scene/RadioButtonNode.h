#pragma once
// A radio button: checking one unchecks the others of its radio group in the mode. Its image list
// shows the states normal, hover, checked (also while pressed) and disabled, as single frames
// below 5 frames or as three-slice triples from 5 on. A click checks it and broadcasts
// "RadioButtonClick".
#include "Game/Scene/ControlNode.h"

#include <string>

class SoundList;

namespace Graphics
{
class ImageList;
}

class RadioButtonNode : public ControlNode
{
public:
    RadioButtonNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                    int alphaSensitivity, Name radioGroup, SoundList* sounds);

    // Every radio button is in the database group "RadioButton".
    Name GetGroup() const override;
    virtual Name GetRadioGroup() const { return radioGroup; }

    void Draw(const Vector2f& offset) override;
    bool HitPixel(int x, int y) override;

    MessageResult OnMouseMove(int x, int y) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;

    bool IsChecked() const { return checked; }
    // Without a message. Checking unchecks the other radio buttons of the current mode with the
    // same radio group and another object name.
    void SetChecked(bool value);
    // 0 normal, 1 hover, 2 checked or pressed, 3 disabled.
    int GetState() const;
    const std::string& GetText() const { return text; }
    SoundList* GetSounds() const { return sounds; }

private:
    Name radioGroup;
    bool checked = false;
    Graphics::ImageList* images; // not owned
    std::string text;
    int alphaSensitivity;
    SoundList* sounds; // not owned; nothing is played from it
};
