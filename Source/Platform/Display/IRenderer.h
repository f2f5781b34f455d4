#pragma once
// A renderer as the 3D canvas draws with it: textures of 0xAARRGGBB images, and geometry, lines,
// points and rectangles, all blended by alpha, into the renderer's current target. The SDL one is
// SdlRenderer.
#include "Platform/Display/DisplayDescriptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kestrum
{

struct RenderColor
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

struct RenderPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

struct RenderVertex
{
    RenderPoint position;
    RenderColor color;
    RenderPoint texCoord;
};

// Texture coordinates of one image's part of a texture: u * scaleU + offsetU, likewise v.
struct UvMapping
{
    float offsetU = 0.0f;
    float offsetV = 0.0f;
    float scaleU = 1.0f;
    float scaleV = 1.0f;
    bool IsIdentity() const { return offsetU == 0.0f && offsetV == 0.0f && scaleU == 1.0f && scaleV == 1.0f; }
};

struct RenderRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A texture belongs to the renderer that made it and must go before it.
class IDeviceTexture
{
public:
    virtual ~IDeviceTexture() = default;
    // Copies the texture's size of 0xAARRGGBB pixels in, rows pitch bytes apart; false on failure.
    virtual bool Update(const uint32_t* pixels, int pitch) = 0;
    // Copies area's size of 0xAARRGGBB pixels into area of the texture; false on failure.
    virtual bool UpdateArea(const RenderRect& area, const uint32_t* pixels, int pitch) = 0;
    // Linear sampling when scaled, else nearest.
    virtual void SetLinearFilter(bool linear) = 0;
};

class IRenderer
{
public:
    virtual ~IRenderer() = default;

    // False when the renderer cannot tell (GetError says why).
    virtual bool GetCaps(RendererCaps& caps) const = 0;
    // A texture of 0xAARRGGBB pixels, blended by alpha; null when it cannot be made.
    virtual std::unique_ptr<IDeviceTexture> CreateTexture(int width, int height) = 0;

    // Each returns 0 when drawn and a negative code on failure (GetError says why).
    virtual int Clear(RenderColor color) = 0;
    // Triangles, three indices each; untextured when texture is null.
    virtual int DrawGeometry(IDeviceTexture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
    virtual int DrawLine(RenderPoint from, RenderPoint to, RenderColor color) = 0;
    virtual int DrawLines(const RenderPoint* points, int count, RenderColor color) = 0;
    virtual int DrawPoints(const RenderPoint* points, int count, RenderColor color) = 0;
    virtual int FillRects(const RenderRect* rects, int count, RenderColor color) = 0;
    virtual int CopyTexture(IDeviceTexture& texture, const RenderRect& place) = 0;

    // Only what lies inside clip is drawn; null draws everywhere again.
    virtual void SetClip(const RenderRect* clip) = 0;
    // Reads area (null: all) of the current target as 0xAARRGGBB, rows pitch bytes apart; waits for
    // the drawing before it to finish.
    virtual bool ReadPixels(const RenderRect* area, uint32_t* pixels, int pitch) = 0;
    virtual std::string GetError() const = 0;
};

} // namespace Kestrum
