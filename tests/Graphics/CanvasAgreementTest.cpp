// The software screen canvas and the 3D canvas must give the same picture: fades, dimming and
// translucent images drawn on one look as they do on the other. The 3D canvas runs here over the
// platform's software renderer, which blends as a hardware one does.
#include "Graphics/cScreenCanvas2d.h"
#include "Graphics/cScreenCanvas3d.h"

#include "Framework/Canvas/Drawing.h"
#include "Graphics/Image.h"
#include "Graphics/TextureContainer.h"
#include "Platform/Display/SdlRenderer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Graphics;

namespace
{
constexpr int kSize = 16;
const Kestrum::PixelFormat kArgb8888{32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu};
// Rounding differs a little between the two ways of blending.
constexpr int kTolerance = 3;

// A background that is neither black nor white, so both dimming and brightening show.
void DrawBackground(ICanvas* canvas)
{
    DrawParameters grey;
    grey.color = ColorF(0.5f, 0.6f, 0.4f, 1.0f);
    DrawFilledRect(Recti(0, 0, kSize, kSize), grey, canvas);
}

using Drawing = std::function<void(ICanvas*)>;

// The pixel at (x, y) after the background and the drawing, on each canvas.
struct BothPixels
{
    uint32_t software;
    uint32_t threeD;
};

BothPixels DrawOnBoth(const Drawing& drawing, int x, int y)
{
    cScreenCanvas2d software(nullptr, kSize, kSize, kArgb8888);
    software.BeginFrame();
    DrawBackground(&software);
    drawing(&software);
    software.EndFrame();

    auto renderer = Kestrum::SdlRenderer::CreateSoftware(kSize, kSize);
    EXPECT_NE(renderer, nullptr);
    if (renderer == nullptr)
        return {};
    renderer->Clear({0, 0, 0, 255});
    uint32_t threeD = 0;
    {
        cScreenCanvas3d canvas(*renderer, kSize, kSize);
        canvas.BeginFrame();
        DrawBackground(&canvas);
        drawing(&canvas);
        canvas.EndFrame();
        const Kestrum::RenderRect one{x, y, 1, 1};
        EXPECT_TRUE(renderer->ReadPixels(&one, &threeD, 4));
    }
    TextureContainer::InvalidateAll();
    return {software.GetPixel(static_cast<float>(x), static_cast<float>(y)) | 0xFF000000u, threeD | 0xFF000000u};
}

void ExpectSamePixel(const BothPixels& pixels, const std::string& what)
{
    for (int shift : {16, 8, 0})
    {
        const int software = static_cast<int>((pixels.software >> shift) & 0xFF);
        const int threeD = static_cast<int>((pixels.threeD >> shift) & 0xFF);
        EXPECT_NEAR(software, threeD, kTolerance) << what << ", channel at bit " << shift << ": software " << std::hex
                                                  << pixels.software << ", 3D " << pixels.threeD;
    }
}

const float kAlphas[] = {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f};
} // namespace

TEST(CanvasAgreementTest, TranslucentFillsDimAlike)
{
    for (float alpha : kAlphas)
    {
        const auto fill = [alpha](ICanvas* canvas)
        {
            DrawParameters parameters;
            parameters.color = ColorF(0.0f, 0.0f, 0.0f, alpha);
            DrawFilledRect(Recti(0, 0, kSize, kSize), parameters, canvas);
            parameters.color = ColorF(1.0f, 0.2f, 0.9f, alpha);
            DrawFilledRect(Recti(8, 0, 8, kSize), parameters, canvas);
        };
        ExpectSamePixel(DrawOnBoth(fill, 4, 4), "black fill, alpha " + std::to_string(alpha));
        ExpectSamePixel(DrawOnBoth(fill, 12, 4), "coloured fill, alpha " + std::to_string(alpha));
    }
}

TEST(CanvasAgreementTest, ImagesFadeByTheirTintAlike)
{
    // An opaque image (a logo fading in) and one with its own alpha (a glow).
    Image opaque(kSize, kSize, std::vector<uint32_t>(kSize * kSize, 0xFF20C0F0u), false);
    Image glow(kSize, kSize, std::vector<uint32_t>(kSize * kSize, 0x80F0E020u), true);
    for (float alpha : kAlphas)
    {
        for (Image* image : {&opaque, &glow})
        {
            const auto draw = [alpha, image](ICanvas* canvas)
            {
                DrawParameters parameters;
                parameters.imageColor = ColorF(1.0f, 1.0f, 1.0f, alpha);
                DrawImage(image, 0, 0, parameters, canvas);
                parameters.imageColor = ColorF(1.0f, 0.5f, 0.5f, alpha);
                DrawStretchedImage(image, Recti(8, 8, 8, 8), parameters, canvas);
            };
            const std::string what = std::string(image == &opaque ? "opaque" : "translucent") + " image, tint alpha " +
                                     std::to_string(alpha);
            ExpectSamePixel(DrawOnBoth(draw, 4, 4), what);
            ExpectSamePixel(DrawOnBoth(draw, 12, 12), what + ", stretched and tinted");
        }
    }
}

TEST(CanvasAgreementTest, TranslucentCirclesBlendAlike)
{
    for (float alpha : kAlphas)
    {
        const auto circle = [alpha](ICanvas* canvas)
        {
            DrawParameters parameters;
            parameters.color = ColorF(1.0f, 1.0f, 0.0f, alpha);
            DrawFilledCircle(8, 8, 6, parameters, canvas);
        };
        ExpectSamePixel(DrawOnBoth(circle, 8, 8), "filled circle, alpha " + std::to_string(alpha));
    }
}
