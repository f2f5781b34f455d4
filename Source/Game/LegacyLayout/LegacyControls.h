#pragma once
// The input controls of legacy layouts, built on the scene's node controls: the same pictures,
// hit tests, capture and messages, placed by their own location instead of a parent.
#include "Game/LegacyLayout/LegacyObject.h"
#include "Scene/ButtonNode.h"
#include "Scene/CheckBoxNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SliderNode.h"
#include "Scene/TextEditNode.h"

// Broadcasts "ButtonClick".
class ButtonObject : public LegacyObject<ButtonNode>
{
public:
    using LegacyObject::LegacyObject;
};

// Broadcasts "CheckBoxClick" after toggling.
class CheckBoxObject : public LegacyObject<CheckBoxNode>
{
public:
    using LegacyObject::LegacyObject;
};

// A click checks it, unchecks the other radio buttons of its group and broadcasts
// "RadioButtonClick". Below five frames the label stands beside the button, else on it.
class RadioButtonObject : public LegacyObject<RadioButtonNode>
{
public:
    using LegacyObject::LegacyObject;
    void Draw(const Vector2f& offset) override;
    using LegacyObject::Draw;
};

// Broadcasts "SliderValueChange" while dragged.
class SliderObject : public LegacyObject<SliderNode>
{
public:
    using LegacyObject::LegacyObject;
};

// Broadcasts "TextEditChange" for every accepted key.
class TextEditObject : public LegacyObject<TextEditNode>
{
public:
    using LegacyObject::LegacyObject;
};
