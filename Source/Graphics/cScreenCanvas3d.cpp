/*
 * Screen canvas on a renderer: most drawing calls build quads, fans or strips in the shared
 * vertices and indices scratch vectors and pass them to Submit, which appends them to a batch that
 * holds runs back until FlushGeometry. Calls that go to the renderer directly (lines, outlines,
 * clipped rotations, screenshots) flush first, so everything appears in call order. Images become
 * device textures through PrepareTexture, which creates, restores or refreshes the
 * TextureContainer an image owns. The canvas registers as a texture user so that a held texture
 * about to change forces a flush first.
 */
#include "Graphics/cScreenCanvas3d.h"

#include "Base/Log.h"
#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Name.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/PalettizedImage.h"
#include "Graphics/PngWriter.h"
#include "Graphics/QuarterCircleCache.h"
#include "Graphics/TextureContainer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Graphics
{
using Kestrum::RenderColor;
using Kestrum::RenderPoint;
using Kestrum::RenderVertex;

namespace
{
// Most glyph quads DrawTextLine holds before submitting them as one run.
constexpr int kTextBatch = 100;

// Splits PackColor's result byte by byte, taking bits 16, 8, 0 and 24 in turn.
RenderColor ToColor(const ColorF& color)
{
    const uint32_t packed = PackColor(color);
    return {static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 8), static_cast<uint8_t>(packed),
            static_cast<uint8_t>(packed >> 24)};
}

// The part of the image to draw: sourceRect with flag 1, else the whole image.
Rectf SourceOf(const Image& image, const DrawParameters& parameters)
{
    if (parameters.flags & DrawParameters::kUseSourceRect)
    {
        const Recti& r = parameters.sourceRect;
        return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                static_cast<float>(r.height)};
    }
    return {0.0f, 0.0f, static_cast<float>(image.GetWidth()), static_cast<float>(image.GetHeight())};
}

// Appends a quad (two triangles) with per-corner positions and texture coordinates.
void AddQuad(std::vector<RenderVertex>& vertices, std::vector<int>& indices, const RenderPoint corners[4],
             const RenderPoint uvs[4], RenderColor color)
{
    // Indices are offset by the vertices already present, so several quads can share the vectors,
    // as text and sprites do.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i)
    {
        vertices.push_back({corners[i], color, uvs[i]});
    }
    // Corners 0 top left, 1 top right, 2 bottom left, 3 bottom right: indices 0 1 2, 3 2 1.
    for (int offset : {0, 1, 2, 3, 2, 1})
    {
        indices.push_back(base + offset);
    }
}

void AddRect(std::vector<RenderVertex>& vertices, std::vector<int>& indices, const Rectf& rect, float u0, float v0,
             float u1, float v1, RenderColor color)
{
    // Corners follow AddQuad's order, with (u0, v0) at the top left and (u1, v1) at the bottom
    // right.
    const RenderPoint corners[4] = {{rect.x, rect.y},
                                    {rect.x + rect.width, rect.y},
                                    {rect.x, rect.y + rect.height},
                                    {rect.x + rect.width, rect.y + rect.height}};
    const RenderPoint uvs[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    AddQuad(vertices, indices, corners, uvs, color);
}

// Cuts rect to clip; the source rectangle loses the same share. False when nothing is left.
bool ClipQuad(Rectf& rect, Rectf& source, const Recti& clip)
{
    // Doubles keep clip.x + clip.width from overflowing. Example: rect {10, 0, 100, 10}, source
    // {0, 0, 50, 5}, clip x 30: left 30, scaleX 0.5, so source.x becomes 10, source.width 40, rect
    // {30, 0, 80, 10}.
    const double left = std::max<double>(rect.x, clip.x);
    const double top = std::max<double>(rect.y, clip.y);
    const double right = std::min<double>(double{rect.x} + rect.width, static_cast<double>(clip.x) + clip.width);
    const double bottom = std::min<double>(double{rect.y} + rect.height, static_cast<double>(clip.y) + clip.height);
    // Empty or negative sizes are rejected before they are used as divisors below.
    if (right <= left || bottom <= top || rect.width <= 0.0f || rect.height <= 0.0f)
    {
        return false;
    }
    const double scaleX = source.width / rect.width;
    const double scaleY = source.height / rect.height;
    source.x += static_cast<float>((left - rect.x) * scaleX);
    source.y += static_cast<float>((top - rect.y) * scaleY);
    source.width = static_cast<float>((right - left) * scaleX);
    source.height = static_cast<float>((bottom - top) * scaleY);
    rect = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
    return true;
}

// Texture coordinates of a source rectangle: pixel positions over the image size, scaled to the
// share of the texture the image covers.
void SourceUv(const TextureContainer& texture, const Image& image, const Rectf& source, float& u0, float& v0, float& u1,
              float& v1)
{
    // Example: maxU 0.5 and image width 100 give scaleU 0.005, so source x 20 and width 40 map to
    // u 0.1 to 0.3; the max guards a zero width.
    const float scaleU = texture.GetMaxU() / static_cast<float>(std::max(image.GetWidth(), 1));
    const float scaleV = texture.GetMaxV() / static_cast<float>(std::max(image.GetHeight(), 1));
    u0 = source.x * scaleU;
    v0 = source.y * scaleV;
    u1 = (source.x + source.width) * scaleU;
    v1 = (source.y + source.height) * scaleV;
}
} // namespace

cScreenCanvas3d::cScreenCanvas3d(Kestrum::IRenderer& renderer, int width, int height)
    : renderer(renderer), width(width), height(height), batch(renderer)
{
    // Registers this canvas so texture changes call BeforeTextureChange; the destructor must
    // unregister it.
    TextureContainer::AddUser(*this);
}

cScreenCanvas3d::~cScreenCanvas3d()
{
    TextureContainer::RemoveUser(*this);
}

void cScreenCanvas3d::BeforeTextureChange(const Kestrum::IDeviceTexture& texture)
{
    // Only geometry already held that samples this texture is flushed, so it draws with the
    // content it was given.
    if (batch.Uses(&texture))
    {
        FlushGeometry();
    }
}

int cScreenCanvas3d::FlushGeometry()
{
    // Read before Flush empties the batch, so the log tells how many runs were lost.
    const size_t runs = batch.GetRunCount();
    const int result = batch.Flush();
    if (result < 0)
    {
        LOG("cScreenCanvas3d - DrawPrimitive of %zu held-back runs returned 0x%08X - %s\n", runs,
            static_cast<unsigned>(result), renderer.GetError().c_str());
        return kDeviceRefused;
    }
    return kDrawn;
}

Name cScreenCanvas3d::GetType() const
{
    return Name(CanvasNames::kScreenCanvasD3D);
}

bool cScreenCanvas3d::QueryInterface(const Name& interfaceName, void** result)
{
    if (interfaceName == Name(CanvasNames::kICanvas))
    {
        *result = static_cast<ICanvas*>(static_cast<IScreen*>(this));
    }
    else if (interfaceName == Name(CanvasNames::kIScreen))
    {
        *result = static_cast<IScreen*>(this);
    }
    else if (interfaceName == Name(CanvasNames::kIQuadDrawingCanvas))
    {
        *result = static_cast<IQuadDrawingCanvas*>(this);
    }
    else if (interfaceName == Name(CanvasNames::kILineDrawingCanvas))
    {
        *result = static_cast<ILineDrawingCanvas*>(this);
    }
    else if (interfaceName == Name(CanvasNames::kIEllipseDrawingCanvas))
    {
        *result = static_cast<IEllipseDrawingCanvas*>(this);
    }
    else if (interfaceName == Name(CanvasNames::kITextDrawingCanvas))
    {
        *result = static_cast<ITextDrawingCanvas*>(this);
    }
    else if (interfaceName == Name(CanvasNames::kISpriteDrawingCanvas))
    {
        *result = static_cast<ISpriteDrawingCanvas*>(this);
    }
    else
    {
        // Unlike the 2D canvas there is no fallback lookup: only these seven names are answered.
        return false;
    }
    return true;
}

bool cScreenCanvas3d::SaveScreenshot(const std::string& path)
{
    // Held-back geometry must reach the device before the frame is read.
    FlushGeometry();
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // Rows of 32-bit pixels, hence a pitch of width * 4.
    if (width <= 0 || height <= 0 || !renderer.ReadPixels(nullptr, pixels.data(), width * 4))
    {
        LOG("Could not read the frame for %s: %s\n", path.c_str(), renderer.GetError().c_str());
        return false;
    }
    for (uint32_t& pixel : pixels)
    {
        pixel |= 0xFF000000u; // the frame is opaque, whatever blending left in its alpha
    }
    return SavePng(path, pixels.data(), width, height);
}

TextureContainer* cScreenCanvas3d::PrepareTexture(Image& image)
{
    if (image.GetWidth() <= 0 || image.GetHeight() <= 0)
    {
        return nullptr;
    }
    // The container is created on first use and owned by the image.
    TextureContainer* texture = image.GetTexture();
    if (texture == nullptr)
    {
        image.SetTexture(std::make_unique<TextureContainer>(image));
        texture = image.GetTexture();
    }
    // A texture missing, or made for another renderer, is rebuilt from the image, which also makes
    // it current.
    if (texture->GetTexture() == nullptr || texture->GetRenderer() != &renderer)
    {
        if (!texture->Restore(&renderer, image))
        {
            return nullptr;
        }
        image.SetDirty(false);
    }
    else if (image.IsDirty())
    {
        // Pixels changed since the last upload are sent again, and the flag is cleared so later
        // draws skip this step.
        texture->Refresh(image);
        image.SetDirty(false);
    }
    return texture;
}

void cScreenCanvas3d::ApplyFilter(TextureContainer* texture)
{
    if (texture != nullptr)
    {
        // filterWanted 1 selects point sampling; any other value selects linear. It is set on each
        // submit, so it follows the last draw.
        texture->GetTexture()->SetLinearFilter(filterWanted != 1);
    }
}

int cScreenCanvas3d::Submit(TextureContainer* texture, const RenderVertex* vertexData, int vertexCount,
                            const int* indexData, int indexCount)
{
    // Failures are told when the batch is sent.
    ApplyFilter(texture);
    // A null texture gives an untextured run with default UV mapping. Always reports kDrawn:
    // device failures appear only when the batch is flushed.
    batch.Add(texture != nullptr ? texture->GetTexture() : nullptr, vertexData, vertexCount, indexData, indexCount,
              texture != nullptr ? texture->GetUvMapping() : Kestrum::UvMapping{});
    return kDrawn;
}

int cScreenCanvas3d::DrawFilledRect(const Recti& rect, const DrawParameters& parameters)
{
    // Converts to the float overload so both paths share clipping and alpha rules.
    return DrawFilledRect(Rectf(static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
                                static_cast<float>(rect.height)),
                          parameters);
}

int cScreenCanvas3d::DrawFilledRect(const Rectf& rect, const DrawParameters& parameters)
{
    const RenderColor color = ToColor(parameters.color);
    if (color.a == 0)
    {
        return kNothingToDraw;
    }
    // ClipQuad needs a source rectangle; an untextured fill has none, so its clipped copy is
    // thrown away.
    Rectf area = rect;
    Rectf unused = rect;
    if (!ClipQuad(area, unused, parameters.clip))
    {
        return kNothingToDraw;
    }
    vertices.clear();
    indices.clear();
    AddRect(vertices, indices, area, 0, 0, 0, 0, color);
    return Submit(nullptr, vertices.data(), 4, indices.data(), 6);
}

int cScreenCanvas3d::DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters)
{
    // Palettized images are drawn through their expanded copy.
    return image == nullptr ? kNothingToDraw : DrawImage(&image->GetExpanded(), x, y, parameters);
}

int cScreenCanvas3d::DrawImage(Image* image, float x, float y, const DrawParameters& parameters)
{
    if (image == nullptr)
    {
        return kNothingToDraw;
    }
    Rectf source = SourceOf(*image, parameters);
    Rectf area{x, y, source.width, source.height};
    // Drawn one texel per pixel at (x, y); clipping happens before the texture is prepared, so an
    // image entirely outside the clip is never uploaded.
    if (!ClipQuad(area, source, parameters.clip))
    {
        return kNothingToDraw;
    }
    TextureContainer* texture = PrepareTexture(*image);
    if (texture == nullptr)
    {
        return kNothingToDraw;
    }
    float u0, v0, u1, v1;
    SourceUv(*texture, *image, source, u0, v0, u1, v1);
    vertices.clear();
    indices.clear();
    // imageColor tints the texture; fills use color instead.
    AddRect(vertices, indices, area, u0, v0, u1, v1, ToColor(parameters.imageColor));
    return Submit(texture, vertices.data(), 4, indices.data(), 6);
}

int cScreenCanvas3d::DrawStretchedImage(PalettizedImage* image, const Recti& destination,
                                        const DrawParameters& parameters)
{
    return image == nullptr ? kNothingToDraw : DrawStretchedImage(&image->GetExpanded(), destination, parameters);
}

int cScreenCanvas3d::DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters)
{
    // The whole source rectangle is mapped onto the destination, whatever their sizes.
    if (image == nullptr || destination.width <= 0 || destination.height <= 0)
    {
        return kNothingToDraw;
    }
    TextureContainer* texture = PrepareTexture(*image);
    if (texture == nullptr)
    {
        return kNothingToDraw;
    }
    float u0, v0, u1, v1;
    SourceUv(*texture, *image, SourceOf(*image, parameters), u0, v0, u1, v1);
    vertices.clear();
    indices.clear();
    const Rectf area{static_cast<float>(destination.x), static_cast<float>(destination.y),
                     static_cast<float>(destination.width), static_cast<float>(destination.height)};
    AddRect(vertices, indices, area, u0, v0, u1, v1, ToColor(parameters.imageColor));
    return Submit(texture, vertices.data(), 4, indices.data(), 6);
}

Recti cScreenCanvas3d::DeviceClip(const Recti& clip, int canvasWidth, int canvasHeight)
{
    // 64-bit edges keep x + width from overflowing. Each edge outside the canvas falls back to the
    // canvas edge; e.g. clip {-5, 10, 50, 1000} on 640x480 gives {0, 10, 45, 470}.
    const int64_t right = int64_t{clip.x} + clip.width;
    const int64_t bottom = int64_t{clip.y} + clip.height;
    const int left = (clip.x >= 1 && clip.x < canvasWidth) ? clip.x : 0;
    const int top = (clip.y >= 1 && clip.y < canvasHeight) ? clip.y : 0;
    const int64_t rightEdge = (right > 0 && right < canvasWidth) ? right : canvasWidth;
    const int64_t bottomEdge = (bottom > 0 && bottom < canvasHeight) ? bottom : canvasHeight;
    return {left, top, static_cast<int>(std::max<int64_t>(rightEdge - left, 0)),
            static_cast<int>(std::max<int64_t>(bottomEdge - top, 0))};
}

int cScreenCanvas3d::DrawRotatedImage(Image* image, float centerX, float centerY, float angle,
                                      const DrawParameters& parameters)
{
    if (image == nullptr)
    {
        return kNothingToDraw;
    }
    Rectf source = SourceOf(*image, parameters);
    // remainder maps the angle into [-pi, pi], so any whole number of turns counts as no rotation
    // and takes the axis-aligned, clip-cut path.
    if (std::fabs(std::remainder(angle, 2.0f * std::numbers::pi_v<float>)) < 1.0e-6f)
    {
        return DrawImage(image, centerX - source.width / 2.0f, centerY - source.height / 2.0f, parameters);
    }
    TextureContainer* texture = PrepareTexture(*image);
    if (texture == nullptr)
    {
        return kNothingToDraw;
    }
    float u0, v0, u1, v1;
    SourceUv(*texture, *image, source, u0, v0, u1, v1);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const float halfWidth = source.width / 2.0f;
    const float halfHeight = source.height / 2.0f;
    // Corners relative to the centre in AddQuad's order, before rotation.
    const float xs[4] = {-halfWidth, halfWidth, -halfWidth, halfWidth};
    const float ys[4] = {-halfHeight, -halfHeight, halfHeight, halfHeight};
    RenderPoint corners[4];
    for (int i = 0; i < 4; ++i)
    {
        // Standard rotation by angle about the centre, then moved to (centerX, centerY).
        corners[i] = {cosine * xs[i] - sine * ys[i] + centerX, sine * xs[i] + cosine * ys[i] + centerY};
    }
    const RenderPoint uvs[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    vertices.clear();
    indices.clear();
    AddQuad(vertices, indices, corners, uvs, ToColor(parameters.imageColor));

    // The device clip is set from the parameters' clip for this draw only.
    const Recti deviceClip = DeviceClip(parameters.clip, width, height);
    // A rotated quad cannot be cut by ClipQuad, so a clip smaller than the canvas uses the
    // renderer's clip instead.
    const bool clipped = deviceClip != Recti(0, 0, width, height);
    if (!clipped)
    {
        return Submit(texture, vertices.data(), 4, indices.data(), 6);
    }
    // The clip is renderer state: what is held back is drawn without it, this draw with it.
    FlushGeometry();
    const Kestrum::RenderRect rect{deviceClip.x, deviceClip.y, deviceClip.width, deviceClip.height};
    renderer.SetClip(&rect);
    Submit(texture, vertices.data(), 4, indices.data(), 6);
    // This draw is flushed alone while the clip is set; the clip is then reset even if that flush
    // failed, and its result is returned.
    const int result = FlushGeometry();
    renderer.SetClip(nullptr);
    return result;
}

void cScreenCanvas3d::StripTexCoord(int i, float maxU, float maxV, float& u, float& v)
{
    // Bit 1 of the index picks u and bit 0 picks v: points 0, 1, 2, 3 get (0, maxV), (0, 0), (maxU
    // - 0.1, maxV), (maxU - 0.1, 0), repeating every four points.
    u = (i & 2) ? maxU - 0.1f : 0.0f;
    v = (i & 1) ? 0.0f : maxV;
}

float cScreenCanvas3d::StripAlpha(int i, int pointCount, float startAlpha, float endAlpha)
{
    // Points pair up and share an alpha; e.g. 6 points give 2 steps, so pairs 0, 1, 2 get start,
    // halfway and end.
    const int steps = pointCount / 2 - 1;
    if (steps <= 0)
    {
        return startAlpha;
    }
    return startAlpha + (endAlpha - startAlpha) / static_cast<float>(steps) * static_cast<float>(i / 2);
}

int cScreenCanvas3d::DrawImageStrip(Image* image, int pointCount, const Vector2f* points,
                                    const DrawParameters& parameters)
{
    // At least three points are needed for one triangle.
    if (image == nullptr || points == nullptr || pointCount < 3)
    {
        return kNothingToDraw;
    }
    TextureContainer* texture = PrepareTexture(*image);
    if (texture == nullptr)
    {
        return kNothingToDraw;
    }
    vertices.clear();
    indices.clear();
    for (int i = 0; i < pointCount; ++i)
    {
        float u, v;
        StripTexCoord(i, texture->GetMaxU(), texture->GetMaxV(), u, v);
        ColorF color = parameters.color2;
        // Colour comes from color2, with alpha running from color2's to color's along the strip.
        color.a = StripAlpha(i, pointCount, parameters.color2.a, parameters.color.a);
        vertices.push_back({{points[i].x, points[i].y}, ToColor(color), {u, v}});
    }
    // Each run of three consecutive points forms a triangle; e.g. 5 points give (0,1,2), (1,2,3),
    // (2,3,4).
    for (int i = 0; i + 2 < pointCount; ++i)
    {
        indices.insert(indices.end(), {i, i + 1, i + 2});
    }
    return Submit(texture, vertices.data(), pointCount, indices.data(), static_cast<int>(indices.size()));
}

int cScreenCanvas3d::DrawLine(float x1, float y1, float x2, float y2, const DrawParameters& parameters)
{
    FlushGeometry(); // lines are drawn by the renderer at once: what came before goes first
    const int result = renderer.DrawLine({x1, y1}, {x2, y2}, ToColor(parameters.color));
    if (result < 0)
    {
        LOG("cScreenCanvas3d::DrawLine - DrawPrimitive returned 0x%08X - %s\n", static_cast<unsigned>(result),
            renderer.GetError().c_str());
        return kDeviceRefused;
    }
    return kDrawn;
}

int cScreenCanvas3d::DrawCircle(float centerX, float centerY, float radiusX, float radiusY, bool filled, bool points,
                                const char* operation, const DrawParameters& parameters)
{
    const RenderColor color = ToColor(parameters.color);
    // Fully transparent shapes are skipped before any work.
    if (color.a == 0)
    {
        return kNothingToDraw;
    }
    const Recti visible = IntersectRect(parameters.clip, GetBounds());
    // Culls by the bounding box against the clip cut to the canvas bounds.
    if (!(centerX + radiusX >= visible.x && centerX - radiusX < visible.Right() && centerY + radiusY >= visible.y &&
          centerY - radiusY < visible.Bottom()) ||
        IsEmptyRect(visible))
    {
        return kNothingToDraw;
    }
    // The cached quarter outline for this radius; an empty table means nothing can be drawn.
    const std::vector<Vector2f>& table = QuarterCircleCache::Get(radiusX);
    if (table.empty())
    {
        return kNothingToDraw;
    }
    const float rounded = QuarterCircleCache::RoundRadius(radiusX);
    // With a positive rounded radius, y is stretched by radiusY / radiusX, which turns the circle
    // into an ellipse.
    const float scaleY = rounded > 0.0f ? radiusY / radiusX : 1.0f;
    // The four quadrants in turn: (x, y), (-y, x), (-x, -y), (y, -x).
    std::vector<RenderPoint> outline;
    outline.reserve(table.size() * 4 + 1);
    for (int quadrant = 0; quadrant < 4; ++quadrant)
    {
        for (const Vector2f& p : table)
        {
            float x = p.x;
            float y = p.y;
            // Each turn rotates the point a quarter turn, (x, y) to (-y, x), so quadrant n applies
            // it n times.
            for (int turn = 0; turn < quadrant; ++turn)
            {
                const float turned = -y;
                y = x;
                x = turned;
            }
            outline.push_back({centerX + x, centerY + y * scaleY});
        }
    }
    if (filled)
    {
        vertices.clear();
        indices.clear();
        vertices.push_back({{centerX, centerY}, color, {0, 0}});
        for (const RenderPoint& point : outline)
        {
            vertices.push_back({point, color, {0, 0}});
        }
        const int count = static_cast<int>(outline.size());
        // Triangle fan around the centre at index 0; the last triangle wraps back to 1, e.g. 8
        // outline points end with (0, 8, 1).
        for (int i = 1; i <= count; ++i)
        {
            indices.insert(indices.end(), {0, i, i == count ? 1 : i + 1});
        }
        return Submit(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
    }
    const int count = static_cast<int>(outline.size());
    FlushGeometry(); // outlines are drawn by the renderer at once: what came before goes first
    // points selects dots instead of line segments; operation only names the call in the log.
    const int result =
        points ? renderer.DrawPoints(outline.data(), count, color) : renderer.DrawLines(outline.data(), count, color);
    if (result < 0)
    {
        LOG("cScreenCanvas3d::%s - DrawPrimitive returned 0x%08X - %s\n", operation, static_cast<unsigned>(result),
            renderer.GetError().c_str());
        return kDeviceRefused;
    }
    return kDrawn;
}

int cScreenCanvas3d::DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters)
{
    return DrawCircle(centerX, centerY, radius, radius, false, false, "DrawLineCircle", parameters);
}

int cScreenCanvas3d::DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters)
{
    return DrawCircle(centerX, centerY, radius, radius, true, false, "DrawFilledCircle", parameters);
}

int cScreenCanvas3d::DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters)
{
    const float radiusX = bounds.width / 2.0f;
    // Widths and heights within half a pixel of each other are drawn as a circle of the width's
    // radius.
    const float radiusY = std::fabs(bounds.width - bounds.height) < 0.5f ? radiusX : bounds.height / 2.0f;
    return DrawCircle(bounds.x + radiusX, bounds.y + bounds.height / 2.0f, radiusX, radiusY, false, true,
                      "DrawLineEllipse", parameters);
}

int cScreenCanvas3d::DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters)
{
    const float radiusX = bounds.width / 2.0f;
    const float radiusY = std::fabs(bounds.width - bounds.height) < 0.5f ? radiusX : bounds.height / 2.0f;
    return DrawCircle(bounds.x + radiusX, bounds.y + bounds.height / 2.0f, radiusX, radiusY, true, false,
                      "DrawFilledEllipse", parameters);
}

int cScreenCanvas3d::DrawTextInternal(TextureContainer* texture, int quadCount)
{
    // Also hit on the first glyph, when nothing is pending and pending may still be null.
    if (quadCount == 0)
    {
        return kDrawn;
    }
    const int result = Submit(texture, vertices.data(), quadCount * 4, indices.data(), quadCount * 6);
    // Cleared so the next run's AddQuad indices start again at 0, matching the quadCount * 4
    // vertices submitted.
    vertices.clear();
    indices.clear();
    return result;
}

int cScreenCanvas3d::DrawTextLine(const std::string& text, float x, float y, const DrawParameters& parameters)
{
    Font* font = parameters.font;
    if (font == nullptr || text.empty())
    {
        return kNothingToDraw;
    }
    const RenderColor color = ToColor(parameters.color);
    // Decoded first, so each glyph is looked up by its code point rather than by byte.
    const std::u32string characters = DecodeUtf8(text);
    vertices.clear();
    indices.clear();
    TextureContainer* pending = nullptr;
    Image* pendingImage = nullptr;
    int quads = 0;
    float pen = x;
    for (size_t i = 0; i < characters.size(); ++i)
    {
        const char32_t character = characters[i];
        // The following character, or 0 at the end, lets GetAdvance adjust for the pair.
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
        GlyphInfo glyph;
        font->GetGlyph(character, glyph);
        if (glyph.image != nullptr && glyph.width > 0 && glyph.height > 0)
        {
            // A new glyph image or a full batch ends the current run; the new run prepares its own
            // texture.
            if (glyph.image != pendingImage || quads == kTextBatch)
            {
                const int result = DrawTextInternal(pending, quads);
                if (result < 0)
                {
                    return result;
                }
                quads = 0;
                pendingImage = glyph.image;
                pending = PrepareTexture(*glyph.image);
            }
            Rectf source{static_cast<float>(glyph.x), static_cast<float>(glyph.y), static_cast<float>(glyph.width),
                         static_cast<float>(glyph.height)};
            Rectf area{pen, y, source.width, source.height};
            // When the texture could not be prepared, glyphs of that image are skipped but still
            // advance the pen.
            if (pending != nullptr && ClipQuad(area, source, parameters.clip))
            {
                float u0, v0, u1, v1;
                SourceUv(*pending, *glyph.image, source, u0, v0, u1, v1);
                AddRect(vertices, indices, area, u0, v0, u1, v1, color);
                ++quads;
            }
        }
        // The pen advances for every character, including those with no glyph image.
        pen += static_cast<float>(font->GetAdvance(character, next));
    }
    return DrawTextInternal(pending, quads);
}

int cScreenCanvas3d::DrawSprites(Image* image, int count, const SpriteRecord* first, int stride,
                                 const DrawParameters& parameters)
{
    if (image == nullptr || first == nullptr || count <= 0)
    {
        return kNothingToDraw;
    }
    TextureContainer* texture = PrepareTexture(*image);
    if (texture == nullptr)
    {
        return kNothingToDraw;
    }
    float u0, v0, u1, v1;
    // Default parameters give the whole image: any source rectangle in parameters is ignored for
    // sprites.
    SourceUv(*texture, *image, SourceOf(*image, DrawParameters::Default()), u0, v0, u1, v1);
    const ColorF& tint = parameters.imageColor;
    vertices.clear();
    indices.clear();
    vertices.reserve(static_cast<size_t>(count) * 4);
    indices.reserve(static_cast<size_t>(count) * 6);
    const auto* bytes = reinterpret_cast<const unsigned char*>(first);
    for (int i = 0; i < count; ++i)
    {
        SpriteRecord sprite;
        // Records lie stride bytes apart; memcpy reads each one whatever its alignment in that
        // buffer.
        std::memcpy(&sprite, bytes + static_cast<ptrdiff_t>(i) * stride, sizeof sprite);
        // Each sprite is the image size times its own scale, centred on its position.
        const float spriteWidth = static_cast<float>(image->GetWidth()) * sprite.scaleX;
        const float spriteHeight = static_cast<float>(image->GetHeight()) * sprite.scaleY;
        // Channels multiply with the tint, e.g. sprite alpha 0.5 with tint alpha 0.5 gives 0.25.
        const ColorF color{sprite.red * tint.r, sprite.green * tint.g, sprite.blue * tint.b, sprite.alpha * tint.a};
        AddRect(vertices, indices,
                Rectf(sprite.x - spriteWidth / 2.0f, sprite.y - spriteHeight / 2.0f, spriteWidth, spriteHeight), u0, v0,
                u1, v1, ToColor(color));
    }
    return Submit(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
}

} // namespace Graphics
