#pragma once
// Where a frame's drawing differs from the last frame's: the commands past their common start and
// end, and within a call whose shape stayed the same only the triangles or rectangles that moved,
// each counted where it was and where it is. The result is a few disjoint rectangles.
#include "Platform/Display/DrawCommand.h"

#include <vector>

namespace Kestrum
{

// Rectangles that overlap are joined; past maxRects the two whose joining adds least are joined.
class DirtyRegion
{
public:
    explicit DirtyRegion(size_t maxRects) : maxRects(maxRects) {}

    void Add(const RenderRect& rect);
    const std::vector<RenderRect>& Rects() const { return rects; }
    int64_t Area() const;

private:
    size_t maxRects;
    std::vector<RenderRect> rects;
};

// Whether the commands can be drawn again in part: the first clears the frame, and every clear is
// opaque, so that drawing an area from the start gives it the pixels it had.
bool CanRedrawInPart(const std::vector<DrawCommand>& commands);

// Where current draws other pixels than previous; empty when both draw the same picture.
DirtyRegion FindChangedArea(const std::vector<DrawCommand>& previous, const std::vector<DrawCommand>& current,
                            size_t maxRects);

} // namespace Kestrum
