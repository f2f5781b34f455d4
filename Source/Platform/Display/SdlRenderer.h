#pragma once
// The renderer over SDL_Renderer. It owns the SDL renderer, and for the memory-backed and
// hidden-window kinds (tests and benchmarks) what the renderer draws into as well.
#include "Platform/Display/IRenderer.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Kestrum
{

class SdlRenderer : public IRenderer
{
public:
    // Takes ownership of renderer.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // SDL's software renderer drawing into a memory frame of width x height; null on failure.
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height);
    // An accelerated renderer on a hidden window of width x height when one can be made, else
    // the software one; null when neither can.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);

    SDL_Renderer* GetHandle() const { return renderer; }

    bool GetCaps(RendererCaps& caps) const override;
    std::unique_ptr<IDeviceTexture> CreateTexture(int width, int height) override;

    int Clear(RenderColor color) override;
    int DrawGeometry(IDeviceTexture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
    int DrawLine(RenderPoint from, RenderPoint to, RenderColor color) override;
    int DrawLines(const RenderPoint* points, int count, RenderColor color) override;
    int DrawPoints(const RenderPoint* points, int count, RenderColor color) override;
    int FillRects(const RenderRect* rects, int count, RenderColor color) override;
    int CopyTexture(IDeviceTexture& texture, const RenderRect& place) override;

    void SetClip(const RenderRect* clip) override;
    bool ReadPixels(const RenderRect* area, uint32_t* pixels, int pitch) override;
    std::string GetError() const override;

private:
    void SetDrawColor(RenderColor color);

    SDL_Renderer* renderer;
    SDL_Surface* surface = nullptr; // the memory frame of a software renderer
    SDL_Window* window = nullptr;   // the hidden window of an offscreen renderer
    bool videoStarted = false;
};

} // namespace Kestrum
