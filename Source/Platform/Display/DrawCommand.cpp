/*
 * Records of single renderer calls are measured, compared and drawn again here. ComputeBounds
 * turns a command's data, clip and frame size into the pixel box it may touch. SameDrawing decides
 * whether two commands draw the same pixels. Perform issues one command to a renderer, and Replay
 * issues a list, skipping commands outside an area and cutting each clip to it. The rectangle
 * helpers treat a width or height of zero or less as empty, and Intersect returns an all-zero rect
 * when nothing overlaps.
 */
#include "Platform/Display/DrawCommand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Kestrum
{
namespace
{
// Equal only when both vectors have the same length and identical bytes; memcmp is skipped on
// empty vectors, where data() may be null. Because bytes are compared, 0.0f and -0.0f count as
// different.
template <typename T> bool SameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameRect(const RenderRect& a, const RenderRect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameColor(const RenderColor& a, const RenderColor& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Where the corners land, rounded outwards with a pixel to spare: edges are rasterised by pixel
// centres and filtering may reach one texel further.
RenderRect Enclose(float left, float top, float right, float bottom)
{
    constexpr float kLimit = 1 << 24; // far beyond any frame, and exact in a float
    // Example: a span from 10.5 to 20.2 gives left 9 and right 22, width 13, which covers pixels
    // 10 to 20 plus one on each side. Clamping to 2^24 either way keeps the int casts and right -
    // left in range even for huge coordinates.
    left = std::clamp(std::floor(left) - 1.0f, -kLimit, kLimit);
    top = std::clamp(std::floor(top) - 1.0f, -kLimit, kLimit);
    right = std::clamp(std::ceil(right) + 1.0f, -kLimit, kLimit);
    bottom = std::clamp(std::ceil(bottom) + 1.0f, -kLimit, kLimit);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

} // namespace

int Perform(const DrawCommand& command, IRenderer& target, const RenderRect* area)
{
    // Set before the switch so that every textured kind (Geometry, Copy) samples with the filter
    // recorded at drawing time, not with whatever the texture holds now.
    if (command.texture != nullptr)
    {
        // Sampling is texture state: set as it was when this was drawn.
        command.texture->SetLinearFilter(command.textureState.linear);
    }
    const int pointCount = static_cast<int>(command.points.size());
    switch (command.kind)
    {
    case DrawKind::Clear:
        // With an area, the clear is issued as a fill of that area alone, so pixels outside the
        // part being redrawn are left as they were.
        return area != nullptr ? target.FillRects(area, 1, command.color) : target.Clear(command.color);
    case DrawKind::Geometry:
        return target.DrawGeometry(command.texture, command.vertices.data(), static_cast<int>(command.vertices.size()),
                                   command.indices.data(), static_cast<int>(command.indices.size()));
    case DrawKind::Line:
        // A Line command holds exactly its two ends, as RecordingRenderer::DrawLine stores them.
        return target.DrawLine(command.points[0], command.points[1], command.color);
    case DrawKind::Lines:
        return target.DrawLines(command.points.data(), pointCount, command.color);
    case DrawKind::Points:
        return target.DrawPoints(command.points.data(), pointCount, command.color);
    case DrawKind::Rects:
        return target.FillRects(command.rects.data(), static_cast<int>(command.rects.size()), command.color);
    case DrawKind::Copy:
        // A Copy keeps its destination in rects[0] and draws with the recorded texture.
        return target.CopyTexture(*command.texture, command.rects[0]);
    }
    // Reached only for a kind value outside the enum.
    return 0;
}

bool IsEmpty(const RenderRect& rect)
{
    return rect.width <= 0 || rect.height <= 0;
}

RenderRect Intersect(const RenderRect& a, const RenderRect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    // Right and bottom are exclusive edges: {0,0,10,10} and {5,5,10,10} give {5,5,5,5}. Rects that
    // only touch, such as x 0 to 10 and 10 to 20, give an empty result.
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top)
    {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

RenderRect Union(const RenderRect& a, const RenderRect& b)
{
    // An empty side is dropped rather than stretching the box to its origin. This way a Union
    // started from a default rect, as ComputeBounds does, yields the first real rect.
    if (IsEmpty(a))
    {
        return b;
    }
    if (IsEmpty(b))
    {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

int64_t AreaOf(const RenderRect& rect)
{
    // Widened to 64 bits before multiplying, so large rects cannot overflow int.
    return IsEmpty(rect) ? 0 : static_cast<int64_t>(rect.width) * rect.height;
}

RenderRect BoundsOfVertices(const RenderVertex* vertices, int count)
{
    if (count <= 0)
    {
        return {};
    }
    // Seeded from the first vertex rather than from infinities, so the box is exactly the span of
    // the positions; texture coordinates play no part.
    float left = vertices[0].position.x;
    float top = vertices[0].position.y;
    float right = left;
    float bottom = top;
    for (int i = 1; i < count; ++i)
    {
        left = std::min(left, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        right = std::max(right, vertices[i].position.x);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    return Enclose(left, top, right, bottom);
}

RenderRect BoundsOfPoints(const RenderPoint* points, int count)
{
    if (count <= 0)
    {
        return {};
    }
    // Same scan over bare points. Example: a Line from (3,4) to (8,2) spans x 3 to 8 and y 2 to 4,
    // and encloses to {2,1,7,4}.
    float left = points[0].x;
    float top = points[0].y;
    float right = left;
    float bottom = top;
    for (int i = 1; i < count; ++i)
    {
        left = std::min(left, points[i].x);
        top = std::min(top, points[i].y);
        right = std::max(right, points[i].x);
        bottom = std::max(bottom, points[i].y);
    }
    return Enclose(left, top, right, bottom);
}

void ComputeBounds(DrawCommand& command, int frameWidth, int frameHeight)
{
    // Every result is cut to the frame, so bounds never reaches past pixels that exist.
    const RenderRect frame{0, 0, frameWidth, frameHeight};
    RenderRect bounds;
    switch (command.kind)
    {
    case DrawKind::Clear:
        command.bounds = frame; // whatever the clip
        return;
    case DrawKind::Geometry:
        bounds = BoundsOfVertices(command.vertices.data(), static_cast<int>(command.vertices.size()));
        break;
    case DrawKind::Line:
    case DrawKind::Lines:
    case DrawKind::Points:
        bounds = BoundsOfPoints(command.points.data(), static_cast<int>(command.points.size()));
        break;
    case DrawKind::Rects:
    case DrawKind::Copy:
        // Bounds starts empty, so the first rect is taken as it is; a Copy has its single
        // destination rect. Rects are already whole pixels and get no Enclose margin.
        for (const RenderRect& rect : command.rects)
        {
            bounds = Union(bounds, rect);
        }
        break;
    }
    // When not clipped, clip is ignored, so an unset clip never empties the bounds.
    if (command.clipped)
    {
        bounds = Intersect(bounds, command.clip);
    }
    command.bounds = Intersect(bounds, frame);
}

bool SameDrawing(const DrawCommand& a, const DrawCommand& b)
{
    // Cheap fields are checked first. The clip rect matters only when clipped, since Start zeroes
    // it otherwise. TextureState compares id, version and filter, so the same texture updated in
    // between counts as another drawing; the device texture pointer itself is not compared.
    if (a.kind != b.kind || a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip)) ||
        !(a.textureState == b.textureState) || !SameColor(a.color, b.color))
    {
        return false;
    }
    // Vectors a kind does not use are empty in both commands, because Start builds each command
    // fresh, so they compare equal.
    return SameBytes(a.vertices, b.vertices) && SameBytes(a.indices, b.indices) && SameBytes(a.points, b.points) &&
           SameBytes(a.rects, b.rects);
}

int Replay(const std::vector<DrawCommand>& commands, IRenderer& target, const RenderRect* area)
{
    // Only the first negative result is kept; the later commands are still drawn.
    int firstFailure = 0;
    // clipSet and clipNow mirror the clip last set on target, so SetClip is called only when
    // consecutive commands need a different one.
    bool clipSet = false;
    RenderRect clipNow;
    for (const DrawCommand& command : commands)
    {
        // Commands whose bounds miss the area are skipped, including those with empty bounds.
        RenderRect reach = command.bounds;
        if (area != nullptr)
        {
            reach = Intersect(reach, *area);
        }
        if (IsEmpty(reach))
        {
            continue;
        }
        // With an area, every command is clipped: its own clip is cut to the area, or the area
        // alone is used for unclipped commands and clears. Example: clip {0,0,100,100} with area
        // {50,50,100,100} gives {50,50,50,50}.
        bool clip = command.clipped && command.kind != DrawKind::Clear;
        RenderRect wanted = command.clip;
        if (area != nullptr)
        {
            wanted = clip ? Intersect(wanted, *area) : *area;
            clip = true;
        }
        if (clip != clipSet || (clip && !SameRect(wanted, clipNow)))
        {
            target.SetClip(clip ? &wanted : nullptr);
            clipSet = clip;
            clipNow = wanted;
        }
        const int result = Perform(command, target, area);
        if (result < 0 && firstFailure == 0)
        {
            firstFailure = result;
        }
    }
    // The target is left unclipped; RecordingRenderer::ApplyClip is how the recorder restores its
    // own clip afterwards.
    if (clipSet)
    {
        target.SetClip(nullptr);
    }
    return firstFailure;
}

} // namespace Kestrum
