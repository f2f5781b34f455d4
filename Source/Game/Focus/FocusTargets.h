#pragma once
// The controls of a screen that the focus can rest on: every named control a click reaches now,
// and the sliders, whose thumb alone takes clicks but which keys move whole.
#include "Game/Focus/FocusMoves.h"

#include <string>
#include <vector>

class ApplicationMode;
class SliderNode;

struct FocusTarget
{
    std::string name;
    FocusPlace place;             // where the layout puts it: the keys move by this
    Rectf drawnArea;              // where it shows now: the ring goes round this
    Vector2f clickAt;             // where a click reaches it now
    SliderNode* slider = nullptr; // the slider itself, when the control is one
    bool textField = false;       // Return there belongs to the screen (it confirms what was typed)
    bool returnKey = false;       // the screen's button for Return: where the focus starts
};

std::vector<FocusTarget> ListFocusTargets(ApplicationMode& mode);

std::vector<FocusPlace> PlacesOf(const std::vector<FocusTarget>& targets);
