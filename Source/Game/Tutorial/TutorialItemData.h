#pragma once
// One step of a tutorial script as the file gives it: what starts it (its item name), what the
// pop-up says, where the arrow points and which beat line plays from it on.
#include <string>

#include "Framework/Name.h"

struct TutorialItemData
{
    // Selects the item's kind and trigger; any name without a kind of its own triggers on the
    // message of that name.
    Name itemName;
    // No pop-up: the item closes as soon as it triggers.
    bool silent = false;
    // The line played from the item on; an item without one keeps the line of the item before.
    Name beatline;
    int loopLength = 16;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    // Seconds between the trigger and the pop-up.
    float delay = 0.0f;
    // Plain items only: show the arrow at (pointX, pointY).
    bool point = false;
    float pointX = 0.0f;
    float pointY = 0.0f;
    // Kept with the item; the pop-up shows only the text.
    std::string caption;
    std::string text;
};
