/*
 * Implements IRenderer on an SDL_Renderer by passing each call to the matching SDL function.
 * Rectangles are converted field by field, while points, colours and vertices are handed over in
 * place; the static_asserts below tie those types to SDL's layouts. Textures are SdlTexture
 * objects wrapping a static ARGB8888 SDL texture, and HandleOf recovers the SDL handle from an
 * IDeviceTexture. Line, point and rect drawing first set the blend mode and colour through
 * SetDrawColor. Once X11DisplayWatch reports the window gone, neither textures nor the renderer
 * are destroyed.
 */
#include "Platform/Display/SdlRenderer.h"

#include "Platform/Display/SdlFormats.h"
#include "Platform/X11DisplayWatch.h"

#include <SDL2/SDL.h>
#include <cstddef>

namespace Kestrum
{
namespace
{
class SdlTexture : public IDeviceTexture
{
public:
    explicit SdlTexture(SDL_Texture* texture) : texture(texture) {}
    ~SdlTexture() override
    {
        if (!X11DisplayWatch::IsWindowGone())
            SDL_DestroyTexture(texture);
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // Replaces the whole texture; pitch is the byte length of one source row, for example 4 x
    // width for tightly packed ARGB8888.
    bool Update(const uint32_t* pixels, int pitch) override
    {
        return SDL_UpdateTexture(texture, nullptr, pixels, pitch) == 0;
    }
    // pixels points at the area's first pixel and pitch steps between its rows, so a sub-rectangle
    // of a larger buffer can be sent with that buffer's pitch.
    bool UpdateArea(const RenderRect& area, const uint32_t* pixels, int pitch) override
    {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        return SDL_UpdateTexture(texture, &rect, pixels, pitch) == 0;
    }
    void SetLinearFilter(bool linear) override
    {
        SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }

    SDL_Texture* const texture;
};

SDL_Texture* HandleOf(IDeviceTexture* texture)
{
    // The static_cast holds only for textures made by SdlRenderer::CreateTexture. A null texture
    // gives a null handle, which DrawGeometry passes on for untextured triangles.
    return texture != nullptr ? static_cast<SdlTexture*>(texture)->texture : nullptr;
}

// The geometry is handed over in place, field by field.
static_assert(offsetof(RenderVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, texCoord) == offsetof(SDL_Vertex, tex_coord));
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(sizeof(RenderColor) == sizeof(SDL_Color) && sizeof(RenderPoint) == sizeof(SDL_FPoint));
static_assert(sizeof(RenderRect) == sizeof(SDL_Rect));
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer(renderer) {}

SdlRenderer::~SdlRenderer()
{
    // Once the window is gone, nothing below is released: not the renderer, the surface, the
    // window, nor the video subsystem.
    if (X11DisplayWatch::IsWindowGone())
        return;
    // The renderer goes first, before the surface or hidden window it draws into.
    if (renderer != nullptr)
    {
        SDL_DestroyRenderer(renderer);
    }
    if (surface != nullptr)
    {
        SDL_FreeSurface(surface);
    }
    if (window != nullptr)
    {
        SDL_DestroyWindow(window);
    }
    // Only an offscreen renderer that started the video subsystem ends it here.
    if (videoStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height)
{
    // 32-bit ARGB8888, the same format that textures and ReadPixels use.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame == nullptr)
    {
        return nullptr;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(frame);
    if (software == nullptr)
    {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    auto result = std::make_unique<SdlRenderer>(software);
    // The result owns the surface; the destructor frees it after the renderer.
    result->surface = frame;
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    {
        SDL_Window* hidden = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        SDL_Renderer* accelerated =
            hidden != nullptr ? SDL_CreateRenderer(hidden, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (accelerated != nullptr)
        {
            auto result = std::make_unique<SdlRenderer>(accelerated);
            result->window = hidden;
            result->videoStarted = true;
            return result;
        }
        // When a step fails, what did succeed (the window and the subsystem start) is undone
        // before falling back.
        if (hidden != nullptr)
        {
            SDL_DestroyWindow(hidden);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Also reached when the video subsystem cannot start.
    return CreateSoftware(width, height);
}

bool SdlRenderer::GetCaps(RendererCaps& caps) const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0)
    {
        return false;
    }
    caps.name = info.name;
    caps.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // Cleared first, so the list holds only this renderer's formats; on failure above, caps is
    // left untouched.
    caps.textureFormats.clear();
    for (uint32_t i = 0; i < info.num_texture_formats; ++i)
    {
        caps.textureFormats.push_back(DescribeTextureFormat(info.texture_formats[i]));
    }
    caps.maxTextureWidth = info.max_texture_width;
    caps.maxTextureHeight = info.max_texture_height;
    return true;
}

std::unique_ptr<IDeviceTexture> SdlRenderer::CreateTexture(int width, int height)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr)
    {
        return nullptr;
    }
    // Blended, so the alpha in uploaded pixels lets what lies beneath show through.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(texture);
}

void SdlRenderer::SetDrawColor(RenderColor color)
{
    // Set on every call, so a colour with alpha below 255 blends rather than replaces, whatever
    // mode was last set on the renderer.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}

int SdlRenderer::Clear(RenderColor color)
{
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    return SDL_RenderClear(renderer);
}

int SdlRenderer::DrawGeometry(IDeviceTexture* texture, const RenderVertex* vertices, int vertexCount,
                              const int* indices, int indexCount)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Each attribute pointer starts inside the first vertex and steps by one whole vertex, so SDL
    // reads the interleaved array in place; indices are plain ints.
    constexpr int stride = sizeof(RenderVertex);
    return SDL_RenderGeometryRaw(renderer, HandleOf(texture), &vertices->position.x, stride,
                                 reinterpret_cast<const SDL_Color*>(&vertices->color), stride, &vertices->texCoord.x,
                                 stride, vertexCount, indices, indexCount, sizeof(int));
}

int SdlRenderer::DrawLine(RenderPoint from, RenderPoint to, RenderColor color)
{
    SetDrawColor(color);
    return SDL_RenderDrawLineF(renderer, from.x, from.y, to.x, to.y);
}

int SdlRenderer::DrawLines(const RenderPoint* points, int count, RenderColor color)
{
    SetDrawColor(color);
    return SDL_RenderDrawLinesF(renderer, reinterpret_cast<const SDL_FPoint*>(points), count);
}

int SdlRenderer::DrawPoints(const RenderPoint* points, int count, RenderColor color)
{
    SetDrawColor(color);
    return SDL_RenderDrawPointsF(renderer, reinterpret_cast<const SDL_FPoint*>(points), count);
}

int SdlRenderer::FillRects(const RenderRect* rects, int count, RenderColor color)
{
    SetDrawColor(color);
    return SDL_RenderFillRects(renderer, reinterpret_cast<const SDL_Rect*>(rects), count);
}

int SdlRenderer::CopyTexture(IDeviceTexture& texture, const RenderRect& place)
{
    // The whole texture is stretched into place; no source rectangle is given.
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    return SDL_RenderCopy(renderer, HandleOf(&texture), nullptr, &target);
}

void SdlRenderer::SetClip(const RenderRect* clip)
{
    if (clip == nullptr)
    {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer, &rect);
}

bool SdlRenderer::ReadPixels(const RenderRect* area, uint32_t* pixels, int pitch)
{
    if (area == nullptr)
    {
        // A null area reads the whole target. Pixels always come back as ARGB8888 whatever the
        // target's format, and pitch is the number of bytes per row.
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    }
    const SDL_Rect rect{area->x, area->y, area->width, area->height};
    return SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
}

std::string SdlRenderer::GetError() const
{
    return SDL_GetError();
}

} // namespace Kestrum
