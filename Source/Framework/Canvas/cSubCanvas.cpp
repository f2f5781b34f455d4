/*
 * Draws into a rectangle of a parent canvas by rewriting every call in parent coordinates. Each
 * draw method adds the rectangle's origin to its positions, leaving sizes, radii and angles alone.
 * It builds parent parameters through ToParent and passes both, with the parent, to the matching
 * Graphics free function. QueryInterface offers only the quad, line and ellipse drawing interfaces
 * plus ICanvas itself.
 */
#include "Framework/Canvas/cSubCanvas.h"

#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Name.h"

#include <vector>

namespace Graphics
{

// The parent pointer is kept, not owned, and every draw goes through it, so the parent must
// outlive this canvas.
cSubCanvas::cSubCanvas(ICanvas* parent, const Recti& rect) : parent(parent), rect(rect) {}

Name cSubCanvas::GetType() const
{
    return Name(CanvasNames::kSubCanvas);
}

bool cSubCanvas::QueryInterface(const Name& interfaceName, void** result)
{
    // result is written only on a match; for any other name, including interfaces the parent
    // itself offers, it is left untouched and false is returned.
    if (interfaceName == Name(CanvasNames::kICanvas))
    {
        *result = static_cast<ICanvas*>(this);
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
    else
    {
        return false;
    }
    return true;
}

DrawParameters cSubCanvas::ToParent(const DrawParameters& parameters) const
{
    DrawParameters moved = parameters;
    // The clip is cut in local coordinates first, against bounds whose origin is 0,0; moving it
    // before the cut would compare parent coordinates with local ones. Example: with rect at
    // 100,50 sized 200 by 150, a clip that IntersectRect cuts to {0,0,200,40} reaches the parent
    // as {100,50,200,40}.
    Recti clip = IntersectRect(parameters.clip, GetBounds());
    clip.x += rect.x;
    clip.y += rect.y;
    moved.clip = clip;
    return moved;
}

int cSubCanvas::DrawFilledRect(const Rectf& area, const DrawParameters& parameters)
{
    // Only the origin moves; width and height stay as given, since the sub canvas does not scale.
    // Example: area {10,20,30,40} in a rect at 100,50 becomes {110,70,30,40}.
    const Rectf moved{area.x + static_cast<float>(rect.x), area.y + static_cast<float>(rect.y), area.width,
                      area.height};
    return Graphics::DrawFilledRect(moved, ToParent(parameters), parent);
}

int cSubCanvas::DrawFilledRect(const Recti& area, const DrawParameters& parameters)
{
    const Recti moved{area.x + rect.x, area.y + rect.y, area.width, area.height};
    return Graphics::DrawFilledRect(moved, ToParent(parameters), parent);
}

int cSubCanvas::DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters)
{
    return Graphics::DrawImage(image, x + static_cast<float>(rect.x), y + static_cast<float>(rect.y),
                               ToParent(parameters), parent);
}

int cSubCanvas::DrawImage(Image* image, float x, float y, const DrawParameters& parameters)
{
    return Graphics::DrawImage(image, x + static_cast<float>(rect.x), y + static_cast<float>(rect.y),
                               ToParent(parameters), parent);
}

int cSubCanvas::DrawStretchedImage(PalettizedImage* image, const Recti& destination, const DrawParameters& parameters)
{
    const Recti moved{destination.x + rect.x, destination.y + rect.y, destination.width, destination.height};
    return Graphics::DrawStretchedImage(image, moved, ToParent(parameters), parent);
}

int cSubCanvas::DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters)
{
    const Recti moved{destination.x + rect.x, destination.y + rect.y, destination.width, destination.height};
    return Graphics::DrawStretchedImage(image, moved, ToParent(parameters), parent);
}

int cSubCanvas::DrawRotatedImage(Image* image, float centerX, float centerY, float angle,
                                 const DrawParameters& parameters)
{
    // Only the centre moves; the angle does not depend on where the image sits.
    return Graphics::DrawRotatedImage(image, centerX + static_cast<float>(rect.x), centerY + static_cast<float>(rect.y),
                                      angle, ToParent(parameters), parent);
}

int cSubCanvas::DrawImageStrip(Image* image, int pointCount, const Vector2f* points, const DrawParameters& parameters)
{
    // An empty or null point list is passed on unchanged, leaving the free function to handle it,
    // and nothing is copied.
    if (pointCount <= 0 || points == nullptr)
    {
        return Graphics::DrawImageStrip(image, pointCount, points, ToParent(parameters), parent);
    }
    // The caller's points are const, so they are copied before being moved; moved holds exactly
    // pointCount points, matching the count passed on.
    std::vector<Vector2f> moved(points, points + pointCount);
    for (Vector2f& point : moved)
    {
        point.x += static_cast<float>(rect.x);
        point.y += static_cast<float>(rect.y);
    }
    return Graphics::DrawImageStrip(image, pointCount, moved.data(), ToParent(parameters), parent);
}

int cSubCanvas::DrawLine(float x1, float y1, float x2, float y2, const DrawParameters& parameters)
{
    const float dx = static_cast<float>(rect.x);
    const float dy = static_cast<float>(rect.y);
    return Graphics::DrawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy, ToParent(parameters), parent);
}

int cSubCanvas::DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters)
{
    // The radius is a length, not a position, so it is not moved.
    return Graphics::DrawLineCircle(centerX + static_cast<float>(rect.x), centerY + static_cast<float>(rect.y), radius,
                                    ToParent(parameters), parent);
}

int cSubCanvas::DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters)
{
    return Graphics::DrawFilledCircle(centerX + static_cast<float>(rect.x), centerY + static_cast<float>(rect.y),
                                      radius, ToParent(parameters), parent);
}

int cSubCanvas::DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters)
{
    const Rectf moved{bounds.x + static_cast<float>(rect.x), bounds.y + static_cast<float>(rect.y), bounds.width,
                      bounds.height};
    return Graphics::DrawLineEllipse(moved, ToParent(parameters), parent);
}

int cSubCanvas::DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters)
{
    const Rectf moved{bounds.x + static_cast<float>(rect.x), bounds.y + static_cast<float>(rect.y), bounds.width,
                      bounds.height};
    return Graphics::DrawFilledEllipse(moved, ToParent(parameters), parent);
}

} // namespace Graphics
