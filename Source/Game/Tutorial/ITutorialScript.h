#pragma once
// What a tutorial item needs of the script that runs it.
#include <optional>
#include <string>

#include "Base/Geometry.h"

class TutorialObject;

class ITutorialScript
{
public:
    virtual ~ITutorialScript() = default;

    virtual bool IsCurrent(const TutorialObject& item) const = 0;
    // The item's trigger has fired (after its delay): only the current item goes on. It stops
    // listening, then a silent item closes and any other opens its pop-up.
    virtual void OpenPopup(TutorialObject& item) = 0;
    // The item's pop-up has closed: the next item becomes current.
    virtual void OnItemClosed(TutorialObject& item) = 0;
    // The screen rectangle of a node of the game's scene by path ("gameboard/rank").
    virtual std::optional<Rectf> FindNodeRect(const std::string& path) const = 0;
};
