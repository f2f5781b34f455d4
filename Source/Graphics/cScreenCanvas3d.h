#pragma once
// The screen canvas over the platform's renderer: images become textures, and every primitive is
// sent as textured or plain geometry with colour modulation and alpha blending. Geometry is held
// back in a GeometryBatch until the frame ends or something else must reach the renderer first.
#include "Framework/Canvas/IEllipseDrawingCanvas.h"
#include "Framework/Canvas/ILineDrawingCanvas.h"
#include "Framework/Canvas/IQuadDrawingCanvas.h"
#include "Framework/Canvas/IScreen.h"
#include "Framework/Canvas/ISpriteDrawingCanvas.h"
#include "Framework/Canvas/ITextDrawingCanvas.h"
#include "Graphics/GeometryBatch.h"
#include "Graphics/TextureContainer.h"
#include "Platform/Display/IRenderer.h"

#include <vector>

namespace Graphics
{
class cScreenCanvas3d : private TextureContainer::IUser,
                        public IScreen,
                        public IQuadDrawingCanvas,
                        public ILineDrawingCanvas,
                        public IEllipseDrawingCanvas,
                        public ITextDrawingCanvas,
                        public ISpriteDrawingCanvas
{
public:
    // Draws into the renderer's current target, which is width x height pixels.
    cScreenCanvas3d(Kestrum::IRenderer& renderer, int width, int height);
    ~cScreenCanvas3d();
    cScreenCanvas3d(const cScreenCanvas3d&) = delete;
    cScreenCanvas3d& operator=(const cScreenCanvas3d&) = delete;

    Name GetType() const override;
    Recti GetBounds() const override { return {0, 0, width, height}; }
    bool QueryInterface(const Name& interfaceName, void** result) override;

    int BeginFrame() override { return FlushGeometry(); }
    // Sends the geometry held back; kDeviceRefused when the renderer refused some of it.
    int EndFrame() override { return FlushGeometry(); }
    // Reads the renderer's current target, which holds the last presented frame between frames.
    bool SaveScreenshot(const std::string& path) override;

    int DrawFilledRect(const Rectf& rect, const DrawParameters& parameters) override;
    int DrawFilledRect(const Recti& rect, const DrawParameters& parameters) override;
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters) override;
    int DrawImage(Image* image, float x, float y, const DrawParameters& parameters) override;
    int DrawStretchedImage(PalettizedImage* image, const Recti& destination, const DrawParameters& parameters) override;
    int DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters) override;
    int DrawRotatedImage(Image* image, float centerX, float centerY, float angle,
                         const DrawParameters& parameters) override;
    int DrawImageStrip(Image* image, int pointCount, const Vector2f* points, const DrawParameters& parameters) override;

    int DrawLine(float x1, float y1, float x2, float y2, const DrawParameters& parameters) override;

    int DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) override;
    int DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) override;
    int DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters) override;
    int DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters) override;

    int DrawTextLine(const std::string& text, float x, float y, const DrawParameters& parameters) override;

    int DrawSprites(Image* image, int count, const SpriteRecord* first, int stride,
                    const DrawParameters& parameters) override;

    // 0 linear (the default), 1 point.
    void SetTextureFilter(int mode) { filterWanted = mode; }

    // The texture of an image, made or refreshed as needed; null when it cannot be made.
    TextureContainer* PrepareTexture(Image& image);

    // The texture coordinates of vertex i of an image strip of pointCount points.
    static void StripTexCoord(int i, float maxU, float maxV, float& u, float& v);
    // The alpha of vertex i of an image strip, from color2's alpha to color's.
    static float StripAlpha(int i, int pointCount, float startAlpha, float endAlpha);
    // The device clip for a clip rectangle: only edges inside the canvas cut.
    static Recti DeviceClip(const Recti& clip, int width, int height);

private:
    void BeforeTextureChange(const Kestrum::IDeviceTexture& texture) override;
    int FlushGeometry();
    // Queues geometry in the batch; kDrawn.
    int Submit(TextureContainer* texture, const Kestrum::RenderVertex* vertices, int vertexCount, const int* indices,
               int indexCount);
    int DrawCircle(float centerX, float centerY, float radiusX, float radiusY, bool filled, bool points,
                   const char* operation, const DrawParameters& parameters);
    int DrawTextInternal(TextureContainer* texture, int quadCount);
    void ApplyFilter(TextureContainer* texture);

    Kestrum::IRenderer& renderer;
    int width;
    int height;
    int filterWanted = 0;
    std::vector<Kestrum::RenderVertex> vertices;
    std::vector<int> indices;
    GeometryBatch batch;
};

} // namespace Graphics
