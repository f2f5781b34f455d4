#pragma once
// One drawing call to a renderer, kept with its data so that a frame can be compared with the
// last one and drawn again later, whole or within an area. Textures are known by id and version:
// a texture updated under the same pointer is another picture.
#include "Platform/Display/IRenderer.h"

#include <cstdint>
#include <vector>

namespace Kestrum
{

enum class DrawKind : uint8_t
{
    Clear,
    Geometry,
    Line,
    Lines,
    Points,
    Rects,
    Copy,
};

// What a texture held when it was drawn, and how it was sampled; id 0 is no texture.
struct TextureState
{
    uint64_t id = 0;
    uint64_t version = 0;
    bool linear = false;
    bool operator==(const TextureState&) const = default;
};

struct DrawCommand
{
    DrawKind kind = DrawKind::Clear;
    RenderColor color;
    TextureState textureState;
    IDeviceTexture* texture = nullptr; // the drawing renderer's own; valid only in the frame recorded
    bool clipped = false;
    RenderRect clip;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    std::vector<RenderPoint> points; // Line (its two ends), Lines, Points
    std::vector<RenderRect> rects;   // Rects; Copy: its place
    RenderRect bounds;               // what it may touch, within its clip and the frame; empty: nothing
};

bool IsEmpty(const RenderRect& rect);
RenderRect Intersect(const RenderRect& a, const RenderRect& b);
RenderRect Union(const RenderRect& a, const RenderRect& b);
int64_t AreaOf(const RenderRect& rect);

// The pixels a triangle list, points or lines may touch, one pixel wider each way for rounding.
RenderRect BoundsOfVertices(const RenderVertex* vertices, int count);
RenderRect BoundsOfPoints(const RenderPoint* points, int count);
// Fills bounds from the command's data, its clip and the frame's size.
void ComputeBounds(DrawCommand& command, int frameWidth, int frameHeight);

// Same call with the same data, clip and texture contents: it draws the same pixels.
bool SameDrawing(const DrawCommand& a, const DrawCommand& b);

// Draws one command into target as it stands (its clip is the caller's business); a clear becomes
// an opaque fill of area when there is one.
int Perform(const DrawCommand& command, IRenderer& target, const RenderRect* area);

// Draws the commands into target in order, within area (null: anywhere): each command's own clip
// is cut to it, commands outside it are skipped, and a clear becomes a fill of the area (a clear
// ignores the clip). Leaves target unclipped; returns the first failure's code, else 0.
int Replay(const std::vector<DrawCommand>& commands, IRenderer& target, const RenderRect* area);

} // namespace Kestrum
