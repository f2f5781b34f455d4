// Draws one test scene through the real display in 2D and in 3D and saves each frame as a PNG
// (in $ZEMBRALA_SCREENSHOT_DIR when set, so a person can look at them). 3D needs an accelerated
// renderer, e.g. under xvfb-run; without one that case is skipped, unless $ZEMBRALA_REQUIRE_3D is 1.
#include "Graphics/CDisplay.h"

#include "Base/Errors.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/IScreen.h"
#include "Framework/Name.h"
#include "Graphics/Image.h"
#include "Graphics/PngDecoder.h"
#include "Graphics/TextDrawing.h"
#include "Graphics/TrueTypeFont.h"
#include "Platform/SdlNativeWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace Graphics;

namespace
{
// Builds a size x size image of 8-pixel squares in two colours, with alpha falling row by row from
// 255 at the top. For size 64, row 0 gets 255 * 64 / 64 = 255 and row 63 gets 255 * 1 / 64 = 3
// after integer division. Square (0, 0) is the dark one, so the top-left pixel is 0xFFFF40A0.
std::unique_ptr<Image> Checker(int size)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            const uint32_t alpha = static_cast<uint32_t>(255 * (size - y) / size);
            pixels.push_back(alpha << 24 | (dark ? 0x00FF40A0u : 0x0040E0FFu));
        }
    }
    return std::make_unique<Image>(size, size, std::move(pixels), true);
}

// Paints the whole 800 x 600 frame with twelve 50-row bands first, so every later shape is drawn
// over a known colour. It then draws the checker plain, stretched and tinted, clipped, and
// rotated, then shapes, sprites, a strip and, when a font is given, text.
void DrawScene(ICanvas* canvas, Font* font)
{
    DrawParameters parameters;
    for (int band = 0; band < 12; ++band)
    {
        // Band 0 gets red 0, green 0.02 and blue 0.3, which come to 0x00, 0x05 and 0x4C out of
        // 255: the colour checked at (400, 20).
        parameters.color = ColorF(0.05f * band, 0.02f, 0.3f - 0.02f * band, 1.0f);
        DrawFilledRect(Recti(0, band * 50, 800, 50), parameters, canvas);
    }
    auto checker = Checker(64);
    DrawParameters images;
    DrawImage(checker.get(), 40, 40, images, canvas);
    images.imageColor = ColorF(1.0f, 1.0f, 0.3f, 1.0f);
    DrawStretchedImage(checker.get(), Recti(140, 40, 128, 64), images, canvas);
    images.imageColor = ColorF(1, 1, 1, 1);
    // The 64-row image is drawn under a clip only 50 rows high, so its bottom 14 rows are cut off.
    images.clip = Recti(300, 40, 80, 50);
    DrawImage(checker.get(), 300, 40, images, canvas);
    // The clip is reset so that it does not carry over to the rotated, sprite and strip draws that
    // reuse these parameters.
    images.clip = DrawParameters::kNoClip;
    DrawRotatedImage(checker.get(), 480, 80, 0.5f, images, canvas);

    parameters.color = ColorF(0.2f, 1.0f, 0.4f, 1.0f);
    DrawFilledCircle(640, 80, 40, parameters, canvas);
    parameters.color = ColorF(1.0f, 1.0f, 1.0f, 1.0f);
    DrawLineCircle(640, 80, 50, parameters, canvas);
    DrawFilledEllipse(Rectf(560, 160, 160, 60), parameters, canvas);
    DrawLine(40, 200, 500, 260, parameters, canvas);

    // 2,000 sprites in a spiral (3D only) and a fan strip.
    std::vector<SpriteRecord> sprites;
    for (int i = 0; i < 2000; ++i)
    {
        // Each sprite sits 0.05 radians further round, with the radius growing 0.08 per sprite in
        // x and 0.06 in y. The last one is about 180 pixels from (400, 420) in x, so the spiral
        // stays clear of the circle checked at (640, 80).
        const float angle = i * 0.05f;
        sprites.push_back({400.0f + std::cos(angle) * (20.0f + i * 0.08f),
                           420.0f + std::sin(angle) * (20.0f + i * 0.06f), 0.5f + 0.5f * std::sin(angle), 0.6f, 1.0f,
                           0.5f, 0.15f, 0.15f});
    }
    // The record size is passed as the stride between sprites in the array.
    DrawSprites(checker.get(), static_cast<int>(sprites.size()), sprites.data(), sizeof(SpriteRecord), images, canvas);
    const Vector2f strip[6] = {{600, 540}, {600, 480}, {660, 545}, {660, 470}, {740, 550}, {740, 450}};
    DrawParameters stripParameters;
    stripParameters.color2 = ColorF(1.0f, 0.5f, 0.1f, 0.1f);
    stripParameters.color = ColorF(1, 1, 1, 1);
    DrawImageStrip(checker.get(), 6, strip, stripParameters, canvas);

    // The font is null when the TrueType face could not be created, and then no text is drawn.
    if (font != nullptr)
    {
        DrawParameters text;
        text.font = font;
        text.color = ColorF(1.0f, 0.9f, 0.2f, 1.0f);
        DrawText("Zembrala canvas test: 100% drawn", 40, 300, text, canvas);
        text.color = ColorF(0.6f, 0.9f, 1.0f, 1.0f);
        text.alignH = 1;
        DrawWrappedText("Centred text that wraps onto a second line within three hundred pixels", 200, 340, 300, text,
                        canvas);
    }
}

std::string ShotPath(const char* name)
{
    // With the variable unset, the picture goes to the test framework's temporary directory.
    const char* folder = std::getenv("ZEMBRALA_SCREENSHOT_DIR");
    return std::string(folder != nullptr ? folder : ::testing::TempDir().c_str()) + "/" + name;
}

// Set where a display is known to be there (the run under Xvfb): a missing one then fails.
bool Require3D()
{
    // Only the exact value "1" counts; any other value, or none, lets a missing display skip the
    // test.
    const char* value = std::getenv("ZEMBRALA_REQUIRE_3D");
    return value != nullptr && std::string(value) == "1";
}

DecodedImage ReadPng(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // The whole file is read; if it cannot be opened, the bytes are empty and the decode
    // expectation fails.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    DecodedImage image;
    EXPECT_TRUE(DecodePng(bytes.data(), bytes.size(), image)) << path;
    return image;
}
} // namespace

// The parameter is true when the display is asked to run in 3D.
class DisplaySceneTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        window.Create("scene", "scene", 800, 600);
        ASSERT_TRUE(window.IsCreated());
    }
    void TearDown() override
    {
        // The display is released before the window it was opened on is destroyed.
        display.Release();
        window.Destroy();
    }

    // A hidden window of the client size.
    SdlNativeWindow window;
    CDisplay display;
};

TEST_P(DisplaySceneTest, DrawsAndSavesTheScene)
{
    const bool want3D = GetParam();
    try
    {
        // Open throws engine_error when no display can be opened at all.
        display.Open(window, 800, 600, false, want3D);
    }
    catch (const engine_error& error)
    {
        // Under a required 3D run, a missing display is a failure; otherwise the case is skipped.
        if (Require3D())
        {
            FAIL() << "no display: " << error.what();
        }
        GTEST_SKIP() << "no display: " << error.what();
    }
    // A 3D request can still give a display that does not run in 3D, so this is checked separately
    // from the exception.
    if (want3D && !display.RunsIn3D())
    {
        if (Require3D())
        {
            FAIL() << "no accelerated renderer";
        }
        GTEST_SKIP() << "no accelerated renderer here (try xvfb-run)";
    }
    std::unique_ptr<ICanvas> canvas = display.CreateScreenCanvas(800, 600);
    ASSERT_NE(canvas, nullptr);
    // The canvas type shows which kind of canvas the display built for its mode.
    EXPECT_EQ(canvas->GetType(), Name(want3D ? "ScreenCanvasD3D" : "ScreenCanvas2d"));
    TrueTypeFont::Options options;
    options.face = "DejaVu Sans";
    options.size = 14;
    auto font = TrueTypeFont::Create(nullptr, options);

    // The steps run in order: clear, begin the scene, draw the frame on the canvas, put the rate
    // text on the screen, then present.
    ASSERT_EQ(display.Clear(), kDisplayOk);
    ASSERT_EQ(display.BeginScene(), kDisplayOk);
    ASSERT_EQ(BeginFrame(canvas.get()), kDrawn);
    DrawScene(canvas.get(), font.get());
    ASSERT_EQ(EndFrame(canvas.get()), kDrawn);
    auto rates = display.CreateTextSurface("100UPS/100DPS", 0xFF000000u, 0xFFFFFF00u);
    EXPECT_EQ(display.BltFast(0, 0, *rates), kDisplayOk);
    ASSERT_EQ(display.Present(), kDisplayOk);

    void* screen = nullptr;
    // The screenshot is taken through the canvas's IScreen interface, after Present.
    ASSERT_TRUE(canvas->QueryInterface(Name("IScreen"), &screen));
    const std::string path = ShotPath(want3D ? "scene-3d.png" : "scene-2d.png");
    ASSERT_TRUE(static_cast<IScreen*>(screen)->SaveScreenshot(path));
    const DecodedImage shot = ReadPng(path);
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    // The top band, the opaque top row of the checker, and the green circle's centre.
    EXPECT_EQ(shot.pixels[20 * 800 + 400], 0xFF00054Cu);
    // Column 42 of row 40 is pixel (2, 0) of the checker drawn at (40, 40): a dark square with
    // full alpha.
    const uint32_t checker = shot.pixels[40 * 800 + 42];
    EXPECT_EQ(checker, 0xFFFF40A0u);
    // The circle's green 0.2, 1.0, 0.4 comes to 0x33, 0xFF, 0x66. The outline circle, ellipse and
    // line all miss its centre.
    const uint32_t circle = shot.pixels[80 * 800 + 640];
    EXPECT_EQ(circle, 0xFF33FF66u);
}

// Runs the test twice, once in 2D and once in 3D, named TwoD and ThreeD.
INSTANTIATE_TEST_SUITE_P(Canvases, DisplaySceneTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "ThreeD" : "TwoD"; });
