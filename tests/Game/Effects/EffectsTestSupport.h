/*
 * Provides the shared helpers of the effects tests. RecordingCanvas answers canvas interface
 * queries and copies every sprite batch and image strip it is asked to draw, so tests can inspect
 * them after the draw returns. CanvasScope makes a canvas current for the length of a C++ scope,
 * and ModeScope owns a database that tests step by hand in fixed updates. The small free functions
 * measure a drawn ray's direction, send a beat message and add an object to a database while
 * keeping a pointer to it.
 */
#pragma once
// A canvas that records the sprite batches and image strips drawn into it, and a mode database
// for the length of a test.
#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/Canvas/IQuadDrawingCanvas.h"
#include "Framework/Canvas/ISpriteDrawingCanvas.h"
#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"
#include "Framework/Name.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/RandomNumberStream.h"

#include <cmath>
#include <memory>
#include <vector>

namespace EffectsTest
{

// A canvas that records sprite batches and image strips and returns kDrawn for every other draw
// call without recording it. The accelerated flag decides which interfaces QueryInterface hands
// out. The two vectors keep every call in the order it arrived, with the sprite records copied out
// of the caller's memory.
class RecordingCanvas : public Graphics::ISpriteDrawingCanvas, public Graphics::IQuadDrawingCanvas
{
public:
    // One DrawSprites call, with the records copied so they stay readable after the caller's
    // buffer changes.
    struct SpriteCall
    {
        Graphics::Image* image = nullptr;
        int count = 0;
        int stride = 0;
        std::vector<Graphics::SpriteRecord> sprites;
        Graphics::DrawParameters parameters;
    };
    struct StripCall
    {
        Graphics::Image* image = nullptr;
        std::vector<Vector2f> points;
        Graphics::DrawParameters parameters;
    };

    // Without the batch and strip interfaces it answers like the 2D screen canvas.
    explicit RecordingCanvas(bool accelerated = true) : accelerated(accelerated) {}

    Name GetType() const override { return Name("RecordingCanvas"); }
    Recti GetBounds() const override { return {0, 0, 800, 600}; }
    // kICanvas is always answered, even by a non-accelerated canvas. The sprite batch and quad
    // interfaces are answered only when accelerated, and any other name returns false without
    // writing to result.
    bool QueryInterface(const Name& interfaceName, void** result) override
    {
        if (interfaceName == Name(Graphics::CanvasNames::kICanvas))
        {
            *result = static_cast<Graphics::ISpriteDrawingCanvas*>(this);
            return true;
        }
        if (!accelerated)
        {
            return false;
        }
        if (interfaceName == Name(Graphics::CanvasNames::kISpriteDrawingCanvas))
        {
            *result = static_cast<Graphics::ISpriteDrawingCanvas*>(this);
            return true;
        }
        if (interfaceName == Name(Graphics::CanvasNames::kIQuadDrawingCanvas))
        {
            *result = static_cast<Graphics::IQuadDrawingCanvas*>(this);
            return true;
        }
        return false;
    }

    int DrawSprites(Graphics::Image* image, int count, const Graphics::SpriteRecord* first, int stride,
                    const Graphics::DrawParameters& parameters) override
    {
        SpriteCall call{image, count, stride, {}, parameters};
        // The stride is in bytes, so the records are reached through a byte pointer. With a stride
        // of 48, record i is read from byte 48 × i, the start of each 48-byte step.
        const auto* bytes = reinterpret_cast<const unsigned char*>(first);
        for (int i = 0; i < count; ++i)
        {
            call.sprites.push_back(*reinterpret_cast<const Graphics::SpriteRecord*>(bytes + i * stride));
        }
        spriteCalls.push_back(call);
        // The call is recorded even when there is nothing to draw; only the return value reports
        // that case.
        return image == nullptr || count <= 0 ? Graphics::kNothingToDraw : Graphics::kDrawn;
    }

    int DrawImageStrip(Graphics::Image* image, int pointCount, const Vector2f* points,
                       const Graphics::DrawParameters& parameters) override
    {
        stripCalls.push_back({image, std::vector<Vector2f>(points, points + pointCount), parameters});
        // Strip points are copied, so later changes to the caller's array do not show here.
        return image == nullptr ? Graphics::kNothingToDraw : Graphics::kDrawn;
    }

    int DrawFilledRect(const Rectf&, const Graphics::DrawParameters&) override { return Graphics::kDrawn; }
    int DrawFilledRect(const Recti&, const Graphics::DrawParameters&) override { return Graphics::kDrawn; }
    int DrawImage(Graphics::PalettizedImage*, float, float, const Graphics::DrawParameters&) override
    {
        return Graphics::kDrawn;
    }
    int DrawImage(Graphics::Image*, float, float, const Graphics::DrawParameters&) override { return Graphics::kDrawn; }
    int DrawStretchedImage(Graphics::PalettizedImage*, const Recti&, const Graphics::DrawParameters&) override
    {
        return Graphics::kDrawn;
    }
    int DrawStretchedImage(Graphics::Image*, const Recti&, const Graphics::DrawParameters&) override
    {
        return Graphics::kDrawn;
    }
    int DrawRotatedImage(Graphics::Image*, float, float, float, const Graphics::DrawParameters&) override
    {
        return Graphics::kDrawn;
    }

    // When false, only the plain kICanvas interface is offered, as the 2D screen canvas offers.
    bool accelerated;
    std::vector<SpriteCall> spriteCalls;
    std::vector<StripCall> stripCalls;
};

// Makes the canvas current for drawing while it lives.
class CanvasScope
{
public:
    // The pushed context pairs the canvas with default settings; the destructor pops it, so nested
    // scopes must end in reverse order of creation.
    explicit CanvasScope(Graphics::ICanvas* canvas) { Graphics::PushDrawingContext({canvas, {}}); }
    ~CanvasScope() { Graphics::PopDrawingContext(); }
};

// A test's mode database, stepped by hand.
class ModeScope
{
public:
    // Each call runs the database's update once per step. Step(25) with the default step covers
    // 0.5 s.
    void Step(int updates, float step = 0.02f)
    {
        for (int i = 0; i < updates; ++i)
        {
            database.Update(step);
        }
    }

    ObjectDatabase database;
};

// The direction of a drawn ray: from the centre to the middle of its outer edge.
inline float RayDirection(const std::vector<Vector2f>& points, Vector2f center)
{
    // The outer edge's middle is the average of points 2 and 3. atan2 gives the angle in radians
    // from the centre, between -pi and pi.
    const float x = (points[2].x + points[3].x) / 2.0f - center.x;
    const float y = (points[2].y + points[3].y) / 2.0f - center.y;
    return std::atan2(y, x);
}

// The music's beat as the level sends it: the step and the on-beat flag.
inline void SendBeat(GenericMessageSender& sender)
{
    // Sends step 3 with the on-beat flag set.
    GenericMessage(&sender, Name("Beat")).Add(3).Add(true).Send();
}

// Adds the object to the database and returns it.
template <typename T> T* AddTo(ObjectDatabase& database, std::unique_ptr<T> object)
{
    // The raw pointer is taken before the move, which leaves object empty.
    T* raw = object.get();
    database.Add(std::move(object));
    return raw;
}

} // namespace EffectsTest
