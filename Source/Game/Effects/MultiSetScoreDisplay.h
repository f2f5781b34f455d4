#pragma once
// The pop-up that celebrates two or more sets scored at once on a floor: the number of sets, then
// the icon of each set's symbol, each sliding in and out over twinkling stars in the floor's
// colour. It removes itself, with its nodes, after the last icon.
#include "Base/Geometry.h"
#include "Framework/Object.h"

#include <set>

class ObjectDatabase;
class SceneLayout;
class SceneNode;

class MultiSetScoreDisplay : public Object
{
public:
    static constexpr const char* kLayoutName = "multiset_score_displayLayout";
    static constexpr float kRevealDistance = 60.0f;
    static constexpr float kRevealFade = 0.25f;
    static constexpr float kRevealHold = 0.5f;
    static constexpr float kStarDelay = 0.3f;
    static constexpr float kStarFade = 0.45f;

    explicit MultiSetScoreDisplay(int floorIndex) : floorIndex(floorIndex) {}

    // Adds a display to the mode and starts it beside the floor's "multiset_score" node. The
    // layout is the resource of kLayoutName, which the caller finds; without one the display
    // removes itself at once. Returns the display.
    static MultiSetScoreDisplay* Show(ObjectDatabase& mode, SceneNode* floorNode, int sets, const std::set<int>& types,
                                      int floorIndex, const SceneLayout* layout = nullptr);

    // The colour of a floor's pop-up.
    static ColorF FloorColor(int floorIndex);
    // The child of "icon" that shows a type: the written word of 1 ... 8, else "none".
    static const char* IconName(int type);

    int GetFloorIndex() const { return floorIndex; }
    SceneNode* GetNode() const { return node; }

private:
    void Start(ObjectDatabase& mode, SceneNode* floorNode, int sets, const std::set<int>& types,
               const SceneLayout& layout);
    // Slides B in and out with G fading about it; returns the cue point at the reveal's end, which
    // B reaches after its reveal, and appends that reveal to B's and G's tasks.
    static void Reveal(SceneNode& item, SceneNode* stars, Name endPoint);

    int floorIndex;
    SceneNode* node = nullptr; // not owned: the pop-up's root, in the same mode
};
