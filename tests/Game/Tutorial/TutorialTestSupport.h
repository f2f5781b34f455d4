#pragma once
// A tutorial item's world in miniature: a game mode to send through, a script that records what
// its items ask of it, and a pop-up that records where the arrow goes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Framework/GenericMessage.h"
#include "Game/Tutorial/ITutorialPopup.h"
#include "Game/Tutorial/ITutorialScript.h"
#include "Game/Tutorial/TutorialObject.h"
#include "Scene/MyApplicationMode.h"

class RecordingScript : public ITutorialScript
{
public:
    bool IsCurrent(const TutorialObject& item) const override { return current == nullptr || current == &item; }
    void OpenPopup(TutorialObject& item) override { opened.push_back(item.ItemName().GetString()); }
    void OnItemClosed(TutorialObject& item) override { closed.push_back(item.ItemName().GetString()); }
    std::optional<Rectf> FindNodeRect(const std::string& path) const override
    {
        askedNodes.push_back(path);
        return nodeRect;
    }

    const TutorialObject* current = nullptr; // null: every item is current
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::optional<Rectf> nodeRect;
    mutable std::vector<std::string> askedNodes;
};

struct ArrowCall
{
    int direction;
    float x;
    float y;
    bool operator==(const ArrowCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ArrowCall& call)
{
    return out << "arrow " << call.direction << " at (" << call.x << ", " << call.y << ")";
}

class RecordingPopup : public ITutorialPopup
{
public:
    void ShowArrow(int direction, float x, float y) override { arrows.push_back({direction, x, y}); }
    std::vector<ArrowCall> arrows;
};

inline TutorialItemData Item(const char* name)
{
    TutorialItemData item;
    item.itemName = Name(name);
    return item;
}

// Runs the mode's objects for that many seconds in fixed steps.
inline void RunMode(ObjectDatabase& mode, float seconds)
{
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
        mode.Update(0.02f);
}
