#pragma once
// A radio button: checking one unchecks the others of its radio group in the mode. Its image list
// shows the states normal, hover, checked (also while pressed) and disabled, as single frames
// below 5 frames or as three-slice triples from 5 on. A click checks it and broadcasts
// "RadioButtonClick".
#include "Scene/ToggleControlNode.h"

class RadioButtonNode : public ToggleControlNode
{
public:
    RadioButtonNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                    int alphaSensitivity, Name radioGroup, SoundList* sounds);

    // Every radio button is in the database group "RadioButton".
    Name GetGroup() const override;
    virtual Name GetRadioGroup() const { return radioGroup; }

    void Draw(const Vector2f& offset) override;

    // Without a message. Checking unchecks the other radio buttons of the node's mode with the
    // same radio group and another object name.
    void SetChecked(bool value);
    // 0 normal, 1 hover, 2 checked or pressed, 3 disabled.
    int GetState() const;

private:
    void OnClick() override;

    Name radioGroup;
};
