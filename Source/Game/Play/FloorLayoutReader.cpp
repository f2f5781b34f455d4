/*
 * Reads where a floor's parts stand from the named children of its scene node, in world
 * coordinates. A missing node leaves its field at the layout's default or nullopt. WorldPoint
 * gives a child's world top-left corner. NumberedPoints collects numbered nodes until the first
 * gap.
 */
#include "Game/Play/FloorLayoutReader.h"

#include <optional>
#include <string>

#include "Scene/SceneNode.h"

namespace
{
// A null parent is allowed, so a floor without a "dancer" group gets every dancer spot empty
// rather than failing. The point is the node's top-left corner, not its centre.
std::optional<Vector2f> WorldPoint(SceneNode* parent, const std::string& child)
{
    if (parent == nullptr)
        return std::nullopt;
    SceneNode* node = parent->FindChild(Name(child));
    if (node == nullptr)
        return std::nullopt;
    const Rectf rect = node->GetWorldRect();
    return Vector2f{rect.x, rect.y};
}

// "wait_1", "wait_2" ... as long as they follow on.
std::vector<Vector2f> NumberedPoints(SceneNode& floor, const std::string& prefix)
{
    std::vector<Vector2f> points;
    // The count stops at the first missing number: wait_1, wait_2 and wait_4 give two points.
    for (int n = 1;; ++n)
    {
        const auto point = WorldPoint(&floor, prefix + std::to_string(n));
        if (!point)
            return points;
        points.push_back(*point);
    }
}
} // namespace

DanceFloorLayout ReadFloorLayout(SceneNode& floor)
{
    DanceFloorLayout layout;
    if (SceneNode* bkg = floor.FindChild(Name("bkg")))
    {
        const Rectf rect = bkg->GetWorldRect();
        // Unlike the other points, the centre is the middle of the "bkg" rectangle.
        layout.centre = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    }
    SceneNode* dancers = floor.FindChild(Name("dancer"));
    // Crowd spot k reads the child named k + 2, so spot 0 is "2"; child "1" is the front spot read
    // next.
    for (int k = 0; k < DanceFloor::kCrowdSpots; ++k)
        layout.crowdNodes[static_cast<size_t>(k)] = WorldPoint(dancers, std::to_string(k + 2));
    layout.frontNode = WorldPoint(dancers, "1");
    layout.waitNodes = NumberedPoints(floor, "wait_");
    layout.setNodes = NumberedPoints(floor, "set_");
    // Every set is assumed to have set_1's size; without set_1 the default size stays.
    if (SceneNode* set = floor.FindChild(Name("set_1")))
        layout.setSize = {set->GetWorldRect().width, set->GetWorldRect().height};
    if (SceneNode* multiset = floor.FindChild(Name("multiset_score")))
        layout.multisetScore = multiset->GetWorldRect();
    return layout;
}
