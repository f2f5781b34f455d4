/*
 * Tests PartialRedrawDevice wrapped around a FrameKeepingDevice. The fixture opens a renderer
 * through the wrapper, and DrawFrame clears, fills and presents. The log of the LoggingRenderer
 * and the present count of the inner device show what reached the inner side. Cases cover an
 * unchanged frame being skipped, a changed one redrawn only in the changed parts, the conditions
 * that force a whole redraw, and recovery after a failed present. A last test compares the pixels
 * of a partial redraw with a whole one on two software SDL renderers.
 */
#include "Platform/Display/PartialRedrawDevice.h"

#include "Platform/Display/LoggingRenderer.h"
#include "Platform/Display/SdlRenderer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kestrum;
using Drawn = PartialRedrawDevice::Drawn;
using Log = std::vector<std::string>;

namespace
{
constexpr int kWidth = 200;
constexpr int kHeight = 150;

// A device over a given renderer whose frame keeps the last presented picture, as the SDL one's
// does, until it is made again or something else loses it.
class FrameKeepingDevice : public IRenderDevice
{
public:
    explicit FrameKeepingDevice(IRenderer& renderer) : renderer(renderer) {}

    bool EnumerateDevices(std::vector<DisplayDevice>&) override { return true; }
    std::vector<DisplayMode> EnumerateModes() override { return {}; }
    IRenderer* OpenRenderer(int, bool) override { return &renderer; }
    // Making the frame again drops the kept picture.
    bool CreateFrame(int, int) override
    {
        kept = false;
        return true;
    }
    bool ClearFrame() override { return renderer.Clear({0, 0, 0, 255}) == 0; }
    // One case sets kept to false directly to stand for a device that lost its picture.
    bool ResumeFrame() override { return kept; }
    PresentResult PresentFrame() override
    {
        ++presents;
        // Only an Ok present leaves a kept picture. nextResult lets a test choose what the next
        // present returns, such as Lost or Failed.
        kept = nextResult == PresentResult::Ok;
        return nextResult;
    }
    void ForgetFrame() override { kept = false; }
    bool OpenWindowSurface(int, int, PixelFormat&) override { return false; }
    bool HasWindowSurface() override { return false; }
    void CopyToWindowSurface(const FrameView&) override {}
    bool BlitToWindowSurface(const uint32_t*, int, int, int, int) override { return false; }
    PresentResult UpdateWindowSurface() override { return PresentResult::Failed; }
    void Release() override {}
    std::string GetError() const override { return "keeping"; }

    IRenderer& renderer;
    bool kept = false;
    int presents = 0;
    PresentResult nextResult = PresentResult::Ok;
};

class PartialRedrawDeviceTest : public ::testing::Test
{
public: // the cases' steps reach in
    // The raw inner pointer is taken before ownership moves into the wrapper, so tests can still
    // reach its fields while device lives. The renderer comes from the wrapper, so draws pass
    // through it rather than straight to logging.
    PartialRedrawDeviceTest()
    {
        auto made = std::make_unique<FrameKeepingDevice>(logging);
        inner = made.get();
        device = std::make_unique<PartialRedrawDevice>(std::move(made));
        renderer = device->OpenRenderer(IRenderDevice::kFirstDevice, true);
        device->CreateFrame(kWidth, kHeight);
    }

    // A black frame with a small box at x and a large one across the frame when wide.
    PresentResult DrawFrame(int x, bool wide = false)
    {
        EXPECT_TRUE(device->ClearFrame());
        const RenderRect box{x, 10, 10, 10};
        renderer->FillRects(&box, 1, {255, 0, 0, 255});
        if (wide)
        {
            // The wide box covers 200x140 = 28000 of the 30000 frame pixels.
            const RenderRect most{0, 0, kWidth, kHeight - 10};
            renderer->FillRects(&most, 1, {0, 0, 255, 255});
        }
        return device->PresentFrame();
    }

    LoggingRenderer logging;
    FrameKeepingDevice* inner = nullptr;
    std::unique_ptr<PartialRedrawDevice> device;
    IRenderer* renderer = nullptr;
};
} // namespace

TEST_F(PartialRedrawDeviceTest, TheSamePictureIsNeitherDrawnNorPresented)
{
    ASSERT_EQ(DrawFrame(20), PresentResult::Ok);
    EXPECT_EQ(device->GetLastDrawn(), Drawn::Whole);
    // With no earlier picture, the first frame is drawn whole: the clear, then the box.
    EXPECT_EQ(logging.log, (Log{"clear", "fill 1 at 20"}));
    logging.log.clear();

    // The same picture again sends nothing to the inner renderer, and the inner device still
    // counts one present.
    EXPECT_EQ(DrawFrame(20), PresentResult::Unchanged);
    EXPECT_EQ(device->GetLastDrawn(), Drawn::Nothing);
    EXPECT_TRUE(logging.log.empty());
    EXPECT_EQ(inner->presents, 1);
}

TEST_F(PartialRedrawDeviceTest, AChangedPictureIsDrawnWhereItChanged)
{
    DrawFrame(20);
    logging.log.clear();
    // The box moves from x 20 to x 60, changing two separate 10x10 areas.
    ASSERT_EQ(DrawFrame(60), PresentResult::Ok);
    EXPECT_EQ(device->GetLastDrawn(), Drawn::Parts);
    ASSERT_EQ(device->GetLastParts().size(), 2u); // where the box was, and where it is
    // Each part: the clear as a fill of the part, then the box where it reaches it.
    EXPECT_EQ(logging.log, (Log{"clip 20,10,10,10", "fill 1 at 20", "clip none", "clip 60,10,10,10", "fill 1 at 60",
                                "fill 1 at 60", "clip none"}));
    EXPECT_EQ(inner->presents, 2);
}

TEST_F(PartialRedrawDeviceTest, ThePictureIsDrawnWholeWhenThereIsNoLastOneToBuildOn)
{
    const struct
    {
        const char* name;
        std::function<void(PartialRedrawDeviceTest&)> before;
        bool wide;
    } cases[] = {
        {"the frame was made again", [](PartialRedrawDeviceTest& t) { t.device->CreateFrame(kWidth, kHeight); }, false},
        {"the window was exposed", [](PartialRedrawDeviceTest& t) { t.device->ForgetFrame(); }, false},
        {"the device lost the picture (another window size)", [](PartialRedrawDeviceTest& t) { t.inner->kept = false; },
         false},
        {"drawn outside a frame",
         [](PartialRedrawDeviceTest& t)
         {
             const RenderRect dot{0, 0, 1, 1};
             // This fill reaches the frame outside ClearFrame and PresentFrame, so the kept
             // picture no longer matches what was recorded.
             t.renderer->FillRects(&dot, 1, {9, 9, 9, 255});
         },
         false},
        {"most of the frame changed", [](PartialRedrawDeviceTest&) {}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drawing the same picture twice brings the device to the unchanged state, and before then
        // breaks it; the next frame must start with a whole clear.
        DrawFrame(20);
        DrawFrame(20);
        c.before(*this);
        logging.log.clear();
        EXPECT_EQ(DrawFrame(20, c.wide), PresentResult::Ok);
        EXPECT_EQ(device->GetLastDrawn(), Drawn::Whole);
        ASSERT_FALSE(logging.log.empty());
        EXPECT_EQ(logging.log[0], "clear");
        DrawFrame(20); // back to the small picture for the next case
    }
}

TEST_F(PartialRedrawDeviceTest, AfterALostOrFailedPresentTheNextFrameIsWhole)
{
    for (PresentResult failure : {PresentResult::Lost, PresentResult::Failed})
    {
        DrawFrame(20);
        // After a Lost or Failed present, the picture at x 30 was never shown, so drawing it again
        // must not count as unchanged.
        inner->nextResult = failure;
        EXPECT_EQ(DrawFrame(30), failure);
        inner->nextResult = PresentResult::Ok;
        EXPECT_EQ(DrawFrame(30), PresentResult::Ok); // the same picture, but it was never shown
        EXPECT_EQ(device->GetLastDrawn(), Drawn::Whole);
    }
}

// The real software renderer: a picture drawn in part over the last one has exactly the pixels of
// the same picture drawn whole.
TEST(PartialRedrawPixelsTest, APartialRedrawLeavesThePixelsOfAWholeOne)
{
    auto partial = SdlRenderer::CreateSoftware(kWidth, kHeight);
    auto whole = SdlRenderer::CreateSoftware(kWidth, kHeight);
    ASSERT_NE(partial, nullptr);
    ASSERT_NE(whole, nullptr);
    // The wrapper draws into one software renderer. The other is drawn directly and gives the
    // expected pixels.
    PartialRedrawDevice device(std::make_unique<FrameKeepingDevice>(*partial));
    IRenderer* recording = device.OpenRenderer(IRenderDevice::kFirstDevice, true);
    ASSERT_TRUE(device.CreateFrame(kWidth, kHeight));

    std::vector<uint32_t> pattern(16 * 16);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = 0x80000000u | static_cast<uint32_t>(i * 0x010307u);
    std::vector<uint32_t> other(pattern.rbegin(), pattern.rend());

    // Picture A, then B: a sprite moved and faded, the texture under the same pointer updated
    // (it draws another sprite), a line moved, a clip widened.
    struct Picture
    {
        float spriteX;
        uint8_t spriteAlpha;
        const std::vector<uint32_t>* pixels;
        float lineY;
        int clipWidth;
    };
    const Picture a{30, 255, &pattern, 100, 40};
    const Picture b{36, 200, &other, 104, 50};

    std::unique_ptr<IDeviceTexture> recordedSprite = recording->CreateTexture(16, 16);
    std::unique_ptr<IDeviceTexture> recordedPaint = recording->CreateTexture(16, 16);
    std::unique_ptr<IDeviceTexture> wholeSprite = whole->CreateTexture(16, 16);
    std::unique_ptr<IDeviceTexture> wholePaint = whole->CreateTexture(16, 16);
    ASSERT_TRUE(recordedSprite && recordedPaint && wholeSprite && wholePaint);
    recordedSprite->Update(pattern.data(), 64);
    wholeSprite->Update(pattern.data(), 64);

    const auto draw = [](IRenderer& target, IDeviceTexture& sprite, IDeviceTexture& paint, const Picture& p)
    {
        // paint is updated under the same pointer in every picture, so the comparison must notice
        // a change in its content. Switching on linear filtering also changes how it is sampled.
        paint.Update(p.pixels->data(), 64);
        paint.SetLinearFilter(true);
        const RenderColor tint{255, 255, 255, p.spriteAlpha};
        const RenderVertex quad[4] = {{{p.spriteX, 20}, tint, {0, 0}},
                                      {{p.spriteX + 32, 20}, tint, {1, 0}},
                                      {{p.spriteX, 52}, tint, {0, 1}},
                                      {{p.spriteX + 32, 52}, tint, {1, 1}}};
        const int indices[6] = {0, 1, 2, 1, 3, 2};
        const RenderRect backdrop{0, 0, kWidth, kHeight};
        target.FillRects(&backdrop, 1, {20, 40, 60, 255});
        target.DrawGeometry(&sprite, quad, 4, indices, 6);
        target.CopyTexture(paint, {120, 30, 24, 24});
        target.DrawLine({10, p.lineY}, {150, p.lineY + 20}, {255, 255, 0, 255});
        const RenderRect clip{100, 80, p.clipWidth, 40};
        target.SetClip(&clip);
        const RenderRect through{90, 70, 100, 60};
        // A half-transparent fill through a clip checks that both the blending over earlier draws
        // and the clip edges come out the same.
        target.FillRects(&through, 1, {0, 255, 0, 128});
        target.SetClip(nullptr);
    };
    ASSERT_TRUE(device.ClearFrame());
    draw(*recording, *recordedSprite, *recordedPaint, a);
    ASSERT_EQ(device.PresentFrame(), PresentResult::Ok);
    ASSERT_TRUE(device.ClearFrame());
    draw(*recording, *recordedSprite, *recordedPaint, b);
    ASSERT_EQ(device.PresentFrame(), PresentResult::Ok);
    // If B had been drawn whole, the pixel comparison would show nothing about partial redraws.
    EXPECT_EQ(device.GetLastDrawn(), Drawn::Parts);

    whole->Clear({0, 0, 0, 255});
    draw(*whole, *wholeSprite, *wholePaint, b);

    // kWidth * 4 is the row pitch in bytes for 4-byte pixels.
    std::vector<uint32_t> got(kWidth * kHeight);
    std::vector<uint32_t> want(kWidth * kHeight);
    ASSERT_TRUE(recording->ReadPixels(nullptr, got.data(), kWidth * 4));
    ASSERT_TRUE(whole->ReadPixels(nullptr, want.data(), kWidth * 4));
    size_t differing = 0;
    for (size_t i = 0; i < got.size(); ++i)
        differing += got[i] != want[i];
    EXPECT_EQ(differing, 0u);
    // And the picture did change where B differs from A.
    EXPECT_NE(got[static_cast<size_t>(104 * kWidth + 12)], 0u);

    recordedSprite.reset();
    recordedPaint.reset();
}
