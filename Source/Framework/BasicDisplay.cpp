#include "Framework/BasicDisplay.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/Canvas/ICanvas.h"
#include "Platform/INativeWindow.h"

#include <SDL2/SDL.h>
#include <vector>

namespace
{
constexpr int kGlyphScale = 2;
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kPadding = 2;

// 3 x 5 glyphs, one row per entry, bit 2 the left pixel. Enough for "100UPS/100DPS".
const uint8_t* Glyph(char c)
{
    static const uint8_t digits[10][kGlyphHeight] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                                     {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                                     {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    static const uint8_t letterU[kGlyphHeight] = {5, 5, 5, 5, 7};
    static const uint8_t letterP[kGlyphHeight] = {7, 5, 7, 4, 4};
    static const uint8_t letterS[kGlyphHeight] = {7, 4, 7, 1, 7};
    static const uint8_t letterD[kGlyphHeight] = {6, 5, 5, 5, 6};
    static const uint8_t slash[kGlyphHeight] = {1, 1, 2, 4, 4};
    static const uint8_t blank[kGlyphHeight] = {0, 0, 0, 0, 0};
    if (c >= '0' && c <= '9')
        return digits[c - '0'];
    switch (c)
    {
    case 'U':
        return letterU;
    case 'P':
        return letterP;
    case 'S':
        return letterS;
    case 'D':
        return letterD;
    case '/':
        return slash;
    default:
        return blank;
    }
}

class TextSurface : public IDisplaySurface
{
public:
    std::string text;
    uint32_t background = 0;
    uint32_t foreground = 0;
    int width = 0;
    int height = 0;
};

int TextWidth(const std::string& text)
{
    return static_cast<int>(text.size()) * (kGlyphWidth + 1) * kGlyphScale + 2 * kPadding;
}

void SetColor(SDL_Renderer* renderer, uint32_t argb)
{
    SDL_SetRenderDrawColor(renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, 0xFF);
}
} // namespace

BasicDisplay::~BasicDisplay()
{
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
}

void BasicDisplay::Open(INativeWindow& window, int width, int height, bool openFullScreen, bool want3D)
{
    if (renderer != nullptr)
    {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (window.GetDesktopBitsPerPixel() <= 8)
        throw device_error(__FILE__, __LINE__, "Screen is in 256 color or less mode.", kNoPaletteAttached);

    auto* sdlWindow = static_cast<SDL_Window*>(window.GetNativeHandle());
    const Uint32 flags = want3D ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    renderer = SDL_CreateRenderer(sdlWindow, -1, flags);
    SDL_RendererInfo info{};
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && want3D &&
        (info.flags & SDL_RENDERER_ACCELERATED) == 0)
    {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer == nullptr)
        throw device_error(__FILE__, __LINE__, want3D ? "No 3D device found." : "Creating the display failed.",
                           kNoDevice, SDL_GetError());
    LOG("Display: %s renderer \"%s\", %s\n", want3D ? "3D" : "2D", info.name,
        openFullScreen ? "full screen" : "windowed");
    // The frame is always 800 x 600; full screen scales it to fit and maps the mouse back.
    SDL_RenderSetLogicalSize(renderer, width, height);
    runsIn3D = want3D;
    fullScreen = openFullScreen;
}

std::unique_ptr<Graphics::ICanvas> BasicDisplay::CreateScreenCanvas(int /*width*/, int /*height*/)
{
    return nullptr;
}

int32_t BasicDisplay::Clear()
{
    if (renderer == nullptr)
        return kDisplayFailed;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
    return SDL_RenderClear(renderer) == 0 ? kDisplayOk : kDisplayFailed;
}

int32_t BasicDisplay::Present()
{
    if (renderer == nullptr)
        return kDisplayFailed;
    SDL_RenderPresent(renderer);
    return kDisplayOk;
}

std::unique_ptr<IDisplaySurface> BasicDisplay::CreateTextSurface(const std::string& text, uint32_t background,
                                                                 uint32_t foreground)
{
    auto surface = std::make_unique<TextSurface>();
    surface->width = TextWidth(text);
    surface->height = kGlyphHeight * kGlyphScale + 2 * kPadding;
    WriteSurfaceText(*surface, text, 0, 0, background, foreground);
    return surface;
}

void BasicDisplay::WriteSurfaceText(IDisplaySurface& surface, const std::string& text, int /*x*/, int /*y*/,
                                    uint32_t background, uint32_t foreground)
{
    auto& textSurface = static_cast<TextSurface&>(surface);
    textSurface.text = text;
    textSurface.background = background;
    textSurface.foreground = foreground;
}

int32_t BasicDisplay::BltFast(int x, int y, IDisplaySurface& surface)
{
    if (renderer == nullptr)
        return kDisplayFailed;
    const auto& textSurface = static_cast<const TextSurface&>(surface);
    SetColor(renderer, textSurface.background);
    const SDL_Rect box{x, y, textSurface.width, textSurface.height};
    SDL_RenderFillRect(renderer, &box);

    std::vector<SDL_Rect> pixels;
    int left = x + kPadding;
    for (char c : textSurface.text)
    {
        const uint8_t* rows = Glyph(c);
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (rows[row] & (4 >> column))
                    pixels.push_back(
                        {left + column * kGlyphScale, y + kPadding + row * kGlyphScale, kGlyphScale, kGlyphScale});
        left += (kGlyphWidth + 1) * kGlyphScale;
    }
    SetColor(renderer, textSurface.foreground);
    SDL_RenderFillRects(renderer, pixels.data(), static_cast<int>(pixels.size()));
    return kDisplayOk;
}
