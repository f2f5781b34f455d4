/*
 * Finds the screen area that changed between two frames' command lists and gathers it into a
 * DirtyRegion. FindChangedArea trims the commands both lists share at their start and end; when as
 * many remain on each side, pairs are compared by position and AddChange narrows a same-shaped
 * pair to the triangles or rectangles that moved, else it counts both bounds. When the counts
 * differ, every remaining command's bounds on both sides are added. DirtyRegion::Add keeps its
 * rectangles apart by joining those that touch, and past maxRects joins the pair whose union adds
 * least area.
 */
#include "Platform/Display/ChangedArea.h"

#include <cstring>
#include <limits>

namespace Kestrum
{
namespace
{
// Edges count: x from 0 width 10 and x from 10 width 10 touch, so rectangles sharing only an edge
// or corner are joined.
bool Touch(const RenderRect& a, const RenderRect& b)
{
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool SameVertex(const RenderVertex& a, const RenderVertex& b)
{
    // A byte comparison, so 0.0 and -0.0 count as moved, which can only add area.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The same call drawn with other vertices or rectangles, but the same count of each: only the
// pieces that differ changed.
bool SameShape(const DrawCommand& a, const DrawCommand& b)
{
    // Texture state or clip changes every pixel the call draws, so either makes the whole call
    // changed.
    if (a.kind != b.kind || a.clipped != b.clipped || !(a.textureState == b.textureState))
    {
        return false;
    }
    if (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.width != b.clip.width ||
                      a.clip.height != b.clip.height))
    {
        return false;
    }
    if (a.kind == DrawKind::Geometry)
    {
        // Equal indices mean triangle i joins the same corners in both calls, and equal vertex
        // counts let one moved flag serve both.
        return a.vertices.size() == b.vertices.size() && a.indices.size() == b.indices.size() &&
               (a.indices.empty() ||
                std::memcmp(a.indices.data(), b.indices.data(), a.indices.size() * sizeof(int)) == 0);
    }
    // Any kind but Geometry and Rects, such as Clear, never has the same shape, so a differing one
    // counts its whole bounds.
    return a.kind == DrawKind::Rects && a.rects.size() == b.rects.size() && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

void AddTriangles(const DrawCommand& before, const DrawCommand& after, DirtyRegion& region)
{
    const size_t vertexCount = before.vertices.size();
    std::vector<bool> moved(vertexCount);
    bool any = false;
    for (size_t i = 0; i < vertexCount; ++i)
    {
        moved[i] = !SameVertex(before.vertices[i], after.vertices[i]);
        any = any || moved[i];
    }
    if (!any)
    {
        return;
    }
    const std::vector<int>& indices = after.indices;
    // Trailing indices that make no whole triangle are skipped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const int corners[3] = {indices[i], indices[i + 1], indices[i + 2]};
        bool changed = false;
        for (int corner : corners)
        {
            // An index out of range draws nothing the renderer accepts: count it all.
            if (corner < 0 || static_cast<size_t>(corner) >= vertexCount)
            {
                // Both whole bounds are added and the rest of the indices is not looked at.
                region.Add(before.bounds);
                region.Add(after.bounds);
                return;
            }
            changed = changed || moved[static_cast<size_t>(corner)];
        }
        if (!changed)
        {
            continue;
        }
        for (const DrawCommand* command : {&before, &after})
        {
            const RenderVertex triangle[3] = {command->vertices[static_cast<size_t>(corners[0])],
                                              command->vertices[static_cast<size_t>(corners[1])],
                                              command->vertices[static_cast<size_t>(corners[2])]};
            // A triangle with a moved corner is counted where it was and where it is, each cut to
            // its call's bounds.
            region.Add(Intersect(BoundsOfVertices(triangle, 3), command->bounds));
        }
    }
}

void AddRects(const DrawCommand& before, const DrawCommand& after, DirtyRegion& region)
{
    // SameShape made the two rect counts equal, so after.rects[i] exists.
    for (size_t i = 0; i < before.rects.size(); ++i)
    {
        const RenderRect& was = before.rects[i];
        const RenderRect& is = after.rects[i];
        if (was.x != is.x || was.y != is.y || was.width != is.width || was.height != is.height)
        {
            region.Add(Intersect(was, before.bounds));
            region.Add(Intersect(is, after.bounds));
        }
    }
}

void AddChange(const DrawCommand& before, const DrawCommand& after, DirtyRegion& region)
{
    if (SameShape(before, after))
    {
        if (before.kind == DrawKind::Geometry)
        {
            AddTriangles(before, after, region);
        }
        else
        {
            AddRects(before, after, region);
        }
        return;
    }
    // The shape differs, so nothing can be paired: both whole bounds are added.
    region.Add(before.bounds);
    region.Add(after.bounds);
}
} // namespace

void DirtyRegion::Add(const RenderRect& rect)
{
    if (IsEmpty(rect))
    {
        return;
    }
    RenderRect joined = rect;
    // Example: with [0,10) and [20,30) in x, adding [9,21) joins the first into [0,21), restarts,
    // then joins the second into [0,30).
    for (size_t i = 0; i < rects.size();)
    {
        if (Touch(rects[i], joined))
        {
            joined = Union(joined, rects[i]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0; // the larger rectangle may touch one passed already
            continue;
        }
        ++i;
    }
    // Nothing left touches joined, so the rectangles stay pairwise apart.
    rects.push_back(joined);
    if (rects.size() <= maxRects)
    {
        return;
    }
    size_t bestA = 0;
    size_t bestB = 1;
    // Rectangles kept apart never overlap, so growth is never negative; ties keep the first pair
    // found.
    int64_t bestGrowth = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < rects.size(); ++a)
    {
        for (size_t b = a + 1; b < rects.size(); ++b)
        {
            const int64_t growth = AreaOf(Union(rects[a], rects[b])) - AreaOf(rects[a]) - AreaOf(rects[b]);
            if (growth < bestGrowth)
            {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    }
    const RenderRect merged = Union(rects[bestA], rects[bestB]);
    // bestB is above bestA, so erasing it first leaves bestA's index valid.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestA));
    // Two were taken out, so the count falls below maxRects before the merged one is added, and
    // the recursion ends.
    Add(merged); // it may now touch others
}

int64_t DirtyRegion::Area() const
{
    int64_t area = 0;
    for (const RenderRect& rect : rects)
    {
        // The rectangles are disjoint, so the sum is the area covered.
        area += AreaOf(rect);
    }
    return area;
}

bool CanRedrawInPart(const std::vector<DrawCommand>& commands)
{
    // An empty list, or one not starting with a clear, cannot be redrawn in part.
    if (commands.empty() || commands.front().kind != DrawKind::Clear)
    {
        return false;
    }
    for (const DrawCommand& command : commands)
    {
        // Every clear, not just the first, must be opaque.
        if (command.kind == DrawKind::Clear && command.color.a != 255)
        {
            return false;
        }
    }
    return true;
}

DirtyRegion FindChangedArea(const std::vector<DrawCommand>& previous, const std::vector<DrawCommand>& current,
                            size_t maxRects)
{
    DirtyRegion region(maxRects);
    size_t head = 0;
    while (head < previous.size() && head < current.size() && SameDrawing(previous[head], current[head]))
    {
        ++head;
    }
    size_t previousEnd = previous.size();
    size_t currentEnd = current.size();
    // The tail stops at head, so a command is never counted in both.
    while (previousEnd > head && currentEnd > head && SameDrawing(previous[previousEnd - 1], current[currentEnd - 1]))
    {
        --previousEnd;
        --currentEnd;
    }
    // Example: A B C D against A X C D leaves B and X to be compared; unchanged pairs inside the
    // range are skipped.
    if (previousEnd - head == currentEnd - head)
    {
        for (size_t i = head; i < previousEnd; ++i)
        {
            if (!SameDrawing(previous[i], current[i]))
            {
                AddChange(previous[i], current[i], region);
            }
        }
        return region;
    }
    // Example: A B C against A C trims to B against nothing, so B's bounds are added.
    for (size_t i = head; i < previousEnd; ++i)
    {
        region.Add(previous[i].bounds);
    }
    for (size_t i = head; i < currentEnd; ++i)
    {
        region.Add(current[i].bounds);
    }
    return region;
}

} // namespace Kestrum
