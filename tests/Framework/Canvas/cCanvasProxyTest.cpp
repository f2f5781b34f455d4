/*
 * Checks that a canvas proxy forwards type, bounds, interface queries and drawing to the canvas it
 * is given, and gives empty answers and kNotSupported while it has none. It also checks a
 * sub-canvas made over a region of another canvas, which shifts coordinates into that region and
 * cuts the clip down to it. A line-only test canvas stands behind both, recording the first point
 * and the clip of the last line it drew.
 */
#include "Framework/Canvas/cCanvasProxy.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/ILineDrawingCanvas.h"
#include "Framework/Canvas/IQuadDrawingCanvas.h"
#include "Framework/Name.h"

#include <gtest/gtest.h>

using namespace Graphics;

namespace
{
// A canvas with lines only, recording what it was asked to draw.
class LineCanvas : public ILineDrawingCanvas
{
public:
    Name GetType() const override { return Name("LineCanvas"); }
    Recti GetBounds() const override { return {0, 0, 40, 30}; }
    // Answers only the two canvas interface names, so the quad drawing helpers find no interface
    // and give kNotSupported.
    bool QueryInterface(const Name& name, void** result) override
    {
        if (name == Name("ICanvas") || name == Name("ILineDrawingCanvas"))
        {
            *result = static_cast<ILineDrawingCanvas*>(this);
            return true;
        }
        return false;
    }
    // Keeps the start point and the clip as received, after any proxy or sub-canvas has changed
    // them, so the tests can check what reached the canvas.
    int DrawLine(float x1, float y1, float, float, const DrawParameters& parameters) override
    {
        lastX = x1;
        lastY = y1;
        lastClip = parameters.clip;
        return kDrawn;
    }

    float lastX = 0;
    float lastY = 0;
    Recti lastClip;
};
} // namespace

TEST(cCanvasProxyTest, ForwardsToItsCanvasOrAnswersEmpty)
{
    cCanvasProxy proxy;
    EXPECT_TRUE(proxy.GetType().IsEmpty());
    EXPECT_EQ(proxy.GetBounds(), Recti());
    void* result = nullptr;
    EXPECT_FALSE(proxy.QueryInterface(Name("ICanvas"), &result));
    // With no canvas set, drawing through the proxy is refused as unsupported rather than failing.
    EXPECT_EQ(DrawLine(0, 0, 1, 1, DrawParameters::Default(), &proxy), kNotSupported);

    LineCanvas lines;
    proxy.SetCanvas(&lines);
    EXPECT_EQ(proxy.GetType(), Name("LineCanvas"));
    EXPECT_EQ(proxy.GetBounds(), Recti(0, 0, 40, 30));
    EXPECT_EQ(DrawLine(3, 4, 5, 6, DrawParameters::Default(), &proxy), kDrawn);
    EXPECT_EQ(lines.lastX, 3);
    // The line canvas has no quad interface, so filling a rectangle through the proxy is
    // unsupported even though a canvas is set.
    EXPECT_EQ(DrawFilledRect(Recti(0, 0, 1, 1), DrawParameters::Default(), &proxy), kNotSupported);
    // A null canvas gives kNothingToDraw, a different code from an unsupported canvas.
    EXPECT_EQ(DrawFilledRect(Recti(0, 0, 1, 1), DrawParameters::Default(), nullptr), kNothingToDraw);
}

TEST(cCanvasProxyTest, SubCanvasMovesLinesAndCutsTheClip)
{
    LineCanvas lines;
    // The sub-canvas covers the region from (10, 5), 20 wide and 10 high, of the line canvas.
    std::unique_ptr<ICanvas> sub = CreateSubCanvas(&lines, Recti(10, 5, 20, 10));
    DrawParameters parameters;
    parameters.clip = Recti(-5, 2, 100, 100);
    EXPECT_EQ(DrawLine(1, 2, 3, 4, parameters, sub.get()), kDrawn);
    // The start point (1, 2) is shifted by the region's origin (10, 5) to (11, 7).
    EXPECT_EQ(lines.lastX, 11);
    EXPECT_EQ(lines.lastY, 7);
    // The clip is shifted the same way, to (5, 7, 100, 100), then cut to the region (10, 5, 20,
    // 10): x runs 10 to 30 and y runs 7 to 15, giving (10, 7, 20, 8).
    EXPECT_EQ(lines.lastClip, Recti(10, 7, 20, 8));
    EXPECT_EQ(DrawFilledRect(Recti(0, 0, 1, 1), parameters, sub.get()), kNotSupported);

    std::unique_ptr<ICanvas> notSub = std::make_unique<LineCanvas>();
    // Given a canvas that is not a sub-canvas, DestroySubCanvas leaves the pointer set and the
    // canvas alive.
    DestroySubCanvas(notSub);
    EXPECT_NE(notSub, nullptr);
}
