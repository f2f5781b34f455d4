#pragma once
// Free drawing functions used by all drawing code. Each returns kNothingToDraw for a null canvas,
// kNotSupported when the canvas lacks the operation's interface, and otherwise the operation's result.
#include "Framework/Canvas/CanvasTypes.h"
#include "Framework/Canvas/DrawParameters.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Graphics
{
class ICanvas;

int BeginFrame(ICanvas* canvas);
int EndFrame(ICanvas* canvas);

int DrawFilledRect(const Rectf& rect, const DrawParameters& parameters, ICanvas* canvas);
int DrawFilledRect(const Recti& rect, const DrawParameters& parameters, ICanvas* canvas);
int DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters, ICanvas* canvas);
int DrawImage(Image* image, float x, float y, const DrawParameters& parameters, ICanvas* canvas);
int DrawStretchedImage(PalettizedImage* image, const Recti& destination, const DrawParameters& parameters,
                       ICanvas* canvas);
int DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters, ICanvas* canvas);
int DrawRotatedImage(Image* image, float centerX, float centerY, float angle, const DrawParameters& parameters,
                     ICanvas* canvas);
int DrawImageStrip(Image* image, int pointCount, const Vector2f* points, const DrawParameters& parameters,
                   ICanvas* canvas);

int DrawLine(float x1, float y1, float x2, float y2, const DrawParameters& parameters, ICanvas* canvas);

// SetPixel returns the operation's result; GetPixel returns 0 when the canvas cannot read pixels.
int SetPixel(float x, float y, uint32_t packedColor, ICanvas* canvas);
uint32_t GetPixel(float x, float y, ICanvas* canvas);

int DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters, ICanvas* canvas);
int DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters, ICanvas* canvas);
int DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters, ICanvas* canvas);
int DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters, ICanvas* canvas);

int DrawTextLine(const std::string& text, float x, float y, const DrawParameters& parameters, ICanvas* canvas);

int DrawSprites(Image* image, int count, const SpriteRecord* first, int stride, const DrawParameters& parameters,
                ICanvas* canvas);

// A canvas covering rect of parent (parent coordinates); it does not own the parent.
std::unique_ptr<ICanvas> CreateSubCanvas(ICanvas* parent, const Recti& rect);
// Deletes the canvas only when it is a sub canvas; any other canvas is left as it is.
void DestroySubCanvas(std::unique_ptr<ICanvas>& canvas);

} // namespace Graphics
