/*
 * Tests how Letterbox places an 800 by 600 frame in a target. FitFrame gives the scaled, centred
 * rectangle between the bars. MapClientToWindow and MapWindowToClient move points between frame
 * and window coordinates through the same placement. A global whole-number switch changes both the
 * fitting and the mapping. A parameterised suite checks the round trip over several window shapes.
 */
#include "Platform/Display/Letterbox.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Support/CaseNames.h"

using namespace Kestrum;

TEST(LetterboxTest, FramesFitTheTargetLetterboxed)
{
    struct Case
    {
        int targetWidth, targetHeight, x, y, w, h;
    };
    // For 1920x1080 the scale is 1080/600 = 1.8, so the width is 1440 and each side bar is
    // (1920-1440)/2 = 240. For 1280x1024 the width limits the scale to 1.6, so the height is 960
    // and the top bar is 32. For 400x300 the frame is half size with no bars.
    const Case cases[] = {
        {800, 600, 0, 0, 800, 600},
        {1920, 1080, 240, 0, 1440, 1080},
        {1280, 1024, 0, 32, 1280, 960},
        {400, 300, 0, 0, 400, 300},
    };
    for (const Case& c : cases)
    {
        int x, y, w, h;
        Letterbox::FitFrame(800, 600, c.targetWidth, c.targetHeight, x, y, w, h);
        EXPECT_EQ(x, c.x) << c.targetWidth;
        EXPECT_EQ(y, c.y) << c.targetWidth;
        EXPECT_EQ(w, c.w) << c.targetWidth;
        EXPECT_EQ(h, c.h) << c.targetWidth;
    }
}

TEST(LetterboxTest, EmptyFramesOrTargetsFitNowhere)
{
    // The outputs start at 1 so the test can see them overwritten. A zero-width target gives an
    // empty frame. Mapping into a zero-sized window leaves the point as it was.
    int x = 1, y = 1, w = 1, h = 1;
    Letterbox::FitFrame(800, 600, 0, 600, x, y, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    int px = 50;
    int py = 60;
    Letterbox::MapWindowToClient(800, 600, 0, 0, px, py);
    EXPECT_EQ(px, 50);
    EXPECT_EQ(py, 60);
}

namespace
{
struct WindowShape
{
    int width;
    int height;
};

std::string Describe(const WindowShape& c)
{
    return std::to_string(c.width) + "x" + std::to_string(c.height);
}
void PrintTo(const WindowShape& c, std::ostream* os)
{
    *os << Describe(c);
}

class LetterboxMouseTest : public ::testing::TestWithParam<WindowShape>
{
};

// Warping the mouse to a frame point and reading it back from the window lands on that point
// (within one frame pixel per scaled pixel when the window is smaller than the frame).
TEST_P(LetterboxMouseTest, ClientToWindowAndBackRoundTrips)
{
    const WindowShape window = GetParam();
    int left, top, w, h;
    Letterbox::FitFrame(800, 600, window.width, window.height, left, top, w, h);
    // When the window is narrower than the frame, one window pixel covers several frame pixels, so
    // a point may come back off by up to ceil(800 / w). At 640 wide that is (800+639)/640 = 2.
    const int tolerance = w >= 800 ? 0 : (800 + w - 1) / w;
    for (int y = 0; y < 600; y += 37)
    {
        for (int x = 0; x < 800; x += 41)
        {
            int wx = x;
            int wy = y;
            Letterbox::MapClientToWindow(800, 600, window.width, window.height, wx, wy);
            // The mapped point must land inside the fitted rectangle, never on a bar.
            EXPECT_GE(wx, left);
            EXPECT_LT(wx, left + w);
            EXPECT_GE(wy, top);
            EXPECT_LT(wy, top + h);
            Letterbox::MapWindowToClient(800, 600, window.width, window.height, wx, wy);
            EXPECT_LE(std::abs(wx - x), tolerance) << x << "," << y;
            EXPECT_LE(std::abs(wy - y), tolerance) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxMouseTest,
                         ::testing::Values(WindowShape{1920, 1080}, WindowShape{1280, 1024}, WindowShape{1024, 768},
                                           WindowShape{800, 600}, WindowShape{640, 480}, WindowShape{500, 700}),
                         DescribedCaseName());

TEST(LetterboxMouseTest, TheFrameCentreIsTheScreenCentreOnAWideScreen)
{
    int x = 400;
    int y = 300;
    // The centre 400,300 maps to 240 + 400*1.8 = 960 and 300*1.8 = 540.
    Letterbox::MapClientToWindow(800, 600, 1920, 1080, x, y);
    EXPECT_EQ(x, 960);
    EXPECT_EQ(y, 540);
    // The bars left and right of the frame are outside it.
    int barX = 100;
    int barY = 540;
    // x 100 lies in the left bar, which ends at 240, so mapping it back gives a negative frame x.
    Letterbox::MapWindowToClient(800, 600, 1920, 1080, barX, barY);
    EXPECT_LT(barX, 0);
}
} // namespace

namespace
{
TEST(LetterboxWholeNumberTest, FramesAreShownAtWholeMultiplesWhenAsked)
{
    struct Case
    {
        int targetWidth, targetHeight, x, y, w, h;
    };
    // 800 x 600 in: 1920 x 1080 (1080 / 600 is 1.8, so 1x), 1600 x 1200 (2x exactly),
    // 2560 x 1440 (2x), and a target smaller than the frame (scaled down as usual).
    const Case cases[] = {{1920, 1080, 560, 240, 800, 600},
                          {1600, 1200, 0, 0, 1600, 1200},
                          {2560, 1440, 480, 120, 1600, 1200},
                          {640, 480, 0, 0, 640, 480}};
    // The switch is shared state that outlives this test, so it is turned back off at the end. The
    // last check confirms the usual 1440-wide fit returns.
    Kestrum::Letterbox::SetWholeNumberScaling(true);
    for (const Case& c : cases)
    {
        int x = 0, y = 0, w = 0, h = 0;
        Kestrum::Letterbox::FitFrame(800, 600, c.targetWidth, c.targetHeight, x, y, w, h);
        EXPECT_EQ((std::array<int, 4>{x, y, w, h}), (std::array<int, 4>{c.x, c.y, c.w, c.h}))
            << c.targetWidth << "x" << c.targetHeight;
    }
    // The mouse follows the same placement.
    int mx = 960, my = 540;
    // The window centre 960,540 maps to the frame centre, and the frame's corner at 560,240 maps
    // to 0,0.
    Kestrum::Letterbox::MapWindowToClient(800, 600, 1920, 1080, mx, my);
    EXPECT_EQ(mx, 400);
    EXPECT_EQ(my, 300);
    mx = 560;
    my = 240;
    Kestrum::Letterbox::MapWindowToClient(800, 600, 1920, 1080, mx, my);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(my, 0);
    Kestrum::Letterbox::SetWholeNumberScaling(false);
    int x = 0, y = 0, w = 0, h = 0;
    Kestrum::Letterbox::FitFrame(800, 600, 1920, 1080, x, y, w, h);
    EXPECT_EQ(w, 1440);
}
} // namespace
