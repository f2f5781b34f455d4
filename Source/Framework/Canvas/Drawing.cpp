/*
 * Each free function asks the canvas for one named interface and runs the matching method with its
 * arguments unchanged. Forward gives the shared results: kNothingToDraw for a null canvas and
 * kNotSupported when QueryInterface refuses. GetPixel does its own lookup and returns 0 in both
 * cases. Sub canvases are made here, and DestroySubCanvas frees a canvas only when its interned
 * type name matches the sub canvas name.
 */
#include "Framework/Canvas/Drawing.h"

#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Canvas/IEllipseDrawingCanvas.h"
#include "Framework/Canvas/ILineDrawingCanvas.h"
#include "Framework/Canvas/IPixelSettingCanvas.h"
#include "Framework/Canvas/IQuadDrawingCanvas.h"
#include "Framework/Canvas/IScreen.h"
#include "Framework/Canvas/ISpriteDrawingCanvas.h"
#include "Framework/Canvas/ITextDrawingCanvas.h"
#include "Framework/Canvas/cSubCanvas.h"
#include "Framework/Name.h"

namespace Graphics
{
namespace
{
// A Name is built from the text on every call.
template <typename Interface> Interface* Query(ICanvas* canvas, const char* interfaceName)
{
    void* result = nullptr;
    // A false return yields null even if the canvas wrote into result.
    if (!canvas->QueryInterface(Name(interfaceName), &result))
    {
        return nullptr;
    }
    // No pointer adjustment is made when casting from void*, so the canvas must have stored a
    // pointer of exactly this interface type.
    return static_cast<Interface*>(result);
}

// Runs call on the canvas's interface, with the null-canvas and missing-interface results.
template <typename Interface, typename Call> int Forward(ICanvas* canvas, const char* interfaceName, Call call)
{
    // The null check comes first, so QueryInterface is never called on a null canvas.
    if (canvas == nullptr)
    {
        return kNothingToDraw;
    }
    Interface* target = Query<Interface>(canvas, interfaceName);
    if (target == nullptr)
    {
        return kNotSupported;
    }
    // The method's int result is returned as it is, so canvas results such as kDeviceRefused reach
    // the caller.
    return call(*target);
}
} // namespace

// Only canvases offering IScreen can begin or end a frame; for any other canvas this returns
// kNotSupported.
int BeginFrame(ICanvas* canvas)
{
    return Forward<IScreen>(canvas, CanvasNames::kIScreen, [](IScreen& screen) { return screen.BeginFrame(); });
}

int EndFrame(ICanvas* canvas)
{
    return Forward<IScreen>(canvas, CanvasNames::kIScreen, [](IScreen& screen) { return screen.EndFrame(); });
}

int DrawFilledRect(const Rectf& rect, const DrawParameters& parameters, ICanvas* canvas)
{
    // The lambda captures by reference, which is sound because Forward calls it before returning.
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawFilledRect(rect, parameters); });
}

// The overload is chosen by rectangle type; both forms reach the same interface.
int DrawFilledRect(const Recti& rect, const DrawParameters& parameters, ICanvas* canvas)
{
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawFilledRect(rect, parameters); });
}

// The image pointer is passed on without a check here.
int DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters, ICanvas* canvas)
{
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawImage(image, x, y, parameters); });
}

int DrawImage(Image* image, float x, float y, const DrawParameters& parameters, ICanvas* canvas)
{
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawImage(image, x, y, parameters); });
}

int DrawStretchedImage(PalettizedImage* image, const Recti& destination, const DrawParameters& parameters,
                       ICanvas* canvas)
{
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawStretchedImage(image, destination, parameters); });
}

int DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters, ICanvas* canvas)
{
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawStretchedImage(image, destination, parameters); });
}

int DrawRotatedImage(Image* image, float centerX, float centerY, float angle, const DrawParameters& parameters,
                     ICanvas* canvas)
{
    // The angle reaches the canvas unchanged.
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawRotatedImage(image, centerX, centerY, angle, parameters); });
}

int DrawImageStrip(Image* image, int pointCount, const Vector2f* points, const DrawParameters& parameters,
                   ICanvas* canvas)
{
    // pointCount and points are passed on untouched; any check on them is up to the canvas.
    return Forward<IQuadDrawingCanvas>(canvas, CanvasNames::kIQuadDrawingCanvas,
                                       [&](IQuadDrawingCanvas& quads)
                                       { return quads.DrawImageStrip(image, pointCount, points, parameters); });
}

int DrawLine(float x1, float y1, float x2, float y2, const DrawParameters& parameters, ICanvas* canvas)
{
    return Forward<ILineDrawingCanvas>(canvas, CanvasNames::kILineDrawingCanvas,
                                       [&](ILineDrawingCanvas& lines)
                                       { return lines.DrawLine(x1, y1, x2, y2, parameters); });
}

int SetPixel(float x, float y, uint32_t packedColor, ICanvas* canvas)
{
    // The packed colour is sent without unpacking or blending.
    return Forward<IPixelSettingCanvas>(canvas, CanvasNames::kIPixelSettingCanvas,
                                        [&](IPixelSettingCanvas& pixels)
                                        { return pixels.SetPixel(x, y, packedColor); });
}

uint32_t GetPixel(float x, float y, ICanvas* canvas)
{
    // GetPixel cannot return a result code, so a null canvas and a missing interface both give 0,
    // the same value as a read of a fully transparent black pixel.
    if (canvas == nullptr)
    {
        return 0;
    }
    IPixelSettingCanvas* pixels = Query<IPixelSettingCanvas>(canvas, CanvasNames::kIPixelSettingCanvas);
    return pixels == nullptr ? 0 : pixels->GetPixel(x, y);
}

int DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters, ICanvas* canvas)
{
    return Forward<IEllipseDrawingCanvas>(canvas, CanvasNames::kIEllipseDrawingCanvas,
                                          [&](IEllipseDrawingCanvas& ellipses)
                                          { return ellipses.DrawLineCircle(centerX, centerY, radius, parameters); });
}

int DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters, ICanvas* canvas)
{
    // The radius reaches the canvas unchanged.
    return Forward<IEllipseDrawingCanvas>(canvas, CanvasNames::kIEllipseDrawingCanvas,
                                          [&](IEllipseDrawingCanvas& ellipses)
                                          { return ellipses.DrawFilledCircle(centerX, centerY, radius, parameters); });
}

int DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters, ICanvas* canvas)
{
    // The bounds reach the canvas unchanged.
    return Forward<IEllipseDrawingCanvas>(canvas, CanvasNames::kIEllipseDrawingCanvas,
                                          [&](IEllipseDrawingCanvas& ellipses)
                                          { return ellipses.DrawLineEllipse(bounds, parameters); });
}

int DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters, ICanvas* canvas)
{
    return Forward<IEllipseDrawingCanvas>(canvas, CanvasNames::kIEllipseDrawingCanvas,
                                          [&](IEllipseDrawingCanvas& ellipses)
                                          { return ellipses.DrawFilledEllipse(bounds, parameters); });
}

int DrawTextLine(const std::string& text, float x, float y, const DrawParameters& parameters, ICanvas* canvas)
{
    // The font, alignment and colour come from parameters.
    return Forward<ITextDrawingCanvas>(canvas, CanvasNames::kITextDrawingCanvas,
                                       [&](ITextDrawingCanvas& texts)
                                       { return texts.DrawTextLine(text, x, y, parameters); });
}

int DrawSprites(Image* image, int count, const SpriteRecord* first, int stride, const DrawParameters& parameters,
                ICanvas* canvas)
{
    // The stride is forwarded untouched, so records may sit inside larger caller structures.
    return Forward<ISpriteDrawingCanvas>(canvas, CanvasNames::kISpriteDrawingCanvas,
                                         [&](ISpriteDrawingCanvas& sprites)
                                         { return sprites.DrawSprites(image, count, first, stride, parameters); });
}

std::unique_ptr<ICanvas> CreateSubCanvas(ICanvas* parent, const Recti& rect)
{
    // Neither parent nor rect is checked here.
    return std::make_unique<cSubCanvas>(parent, rect);
}

void DestroySubCanvas(std::unique_ptr<ICanvas>& canvas)
{
    // The type is compared as an interned Name; canvases of any other type are left alone and stay
    // owned by the caller.
    if (canvas != nullptr && canvas->GetType() == Name(CanvasNames::kSubCanvas))
    {
        canvas.reset();
    }
}

} // namespace Graphics
