/*
 * Provides a fake render device and renderer for display tests, which share one FakeDeviceState by
 * reference. A test fills the state's first group of fields to choose what the fakes return or
 * refuse. It then reads the second group, the counters and last arguments the fakes wrote, to see
 * what was asked of them. The device creates its FakeRenderer in OpenRenderer and keeps ownership
 * of it until Release or the next open. The device's lifetime shows in deviceAlive.
 */
#pragma once
// A render device that records what the display asks of it and fails on demand, with a renderer
// that draws nothing.
#include "Graphics/NullRenderer.h"
#include "Platform/Display/IRenderDevice.h"

#include <memory>
#include <string>
#include <vector>

struct FakeDeviceState
{
    std::vector<Kestrum::DisplayDevice> devices;
    bool enumerationFails = false;
    std::vector<Kestrum::DisplayMode> modes{{800, 600, 32}, {1024, 768, 32}};
    bool rendererFails = false;
    Kestrum::RendererCaps caps{"fake", true, {{"ARGB8888", 32, true, false}}, 4096, 4096};
    bool frameFails = false;
    bool surfaceFails = false;
    Kestrum::PixelFormat surfaceFormat;
    Kestrum::PresentResult presentResult = Kestrum::PresentResult::Ok;
    Kestrum::PresentResult updateResult = Kestrum::PresentResult::Ok;

    // Stays -2 until OpenRenderer stores the index it was given, failing or not.
    int openedDevice = -2;
    int framesMade = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int surfaceCopies = 0;
    // The last FrameView passed to CopyToWindowSurface.
    Kestrum::FrameView lastCopy;
    int textureCopies = 0;
    int forgotten = 0;
    // Set by the device's constructor and cleared by its destructor, so a test can see whether the
    // display still holds a device.
    bool deviceAlive = false;
};

// A texture whose every update succeeds and which stores nothing.
class FakeTexture : public Kestrum::IDeviceTexture
{
public:
    bool Update(const uint32_t*, int) override { return true; }
    bool UpdateArea(const Kestrum::RenderRect&, const uint32_t*, int) override { return true; }
    void SetLinearFilter(bool) override {}
};

// Inherits drawing that does nothing. It reports the caps held in the state, hands out fake
// textures, and counts CopyTexture calls while always returning 0.
class FakeRenderer : public NullRenderer
{
public:
    explicit FakeRenderer(FakeDeviceState& state) : state(state) {}
    bool GetCaps(Kestrum::RendererCaps& caps) const override
    {
        caps = state.caps;
        return true;
    }
    std::unique_ptr<Kestrum::IDeviceTexture> CreateTexture(int, int) override
    {
        return std::make_unique<FakeTexture>();
    }
    int CopyTexture(Kestrum::IDeviceTexture&, const Kestrum::RenderRect&) override
    {
        ++state.textureCopies;
        return 0;
    }
    std::string GetError() const override { return "fake failure"; }

private:
    FakeDeviceState& state;
};

class FakeRenderDevice : public Kestrum::IRenderDevice
{
public:
    explicit FakeRenderDevice(FakeDeviceState& state) : state(state) { state.deviceAlive = true; }
    ~FakeRenderDevice() override { state.deviceAlive = false; }

    bool EnumerateDevices(std::vector<Kestrum::DisplayDevice>& devices) override
    {
        devices = state.devices;
        return !state.enumerationFails;
    }
    std::vector<Kestrum::DisplayMode> EnumerateModes() override { return state.modes; }
    // Each call replaces the renderer made by the previous one. The returned pointer stays owned
    // by the device and is invalid after Release.
    Kestrum::IRenderer* OpenRenderer(int device, bool) override
    {
        state.openedDevice = device;
        if (state.rendererFails)
            return nullptr;
        renderer = std::make_unique<FakeRenderer>(state);
        return renderer.get();
    }
    // The call and the requested size are recorded even when frameFails makes it report failure.
    bool CreateFrame(int width, int height) override
    {
        ++state.framesMade;
        state.frameWidth = width;
        state.frameHeight = height;
        return !state.frameFails;
    }
    bool ClearFrame() override { return true; }
    // Always false, so the display never finds an old frame to resume.
    bool ResumeFrame() override { return false; }
    void ForgetFrame() override { ++state.forgotten; }
    Kestrum::PresentResult PresentFrame() override { return state.presentResult; }
    // The format is written before the result is decided, so it is set even on failure.
    bool OpenWindowSurface(int, int, Kestrum::PixelFormat& format) override
    {
        format = state.surfaceFormat;
        return !state.surfaceFails;
    }
    // Tied to the same flag, so a failed open also shows as no surface.
    bool HasWindowSurface() override { return !state.surfaceFails; }
    void CopyToWindowSurface(const Kestrum::FrameView& frame) override
    {
        ++state.surfaceCopies;
        state.lastCopy = frame;
    }
    bool BlitToWindowSurface(const uint32_t*, int, int, int, int) override { return true; }
    Kestrum::PresentResult UpdateWindowSurface() override { return state.updateResult; }
    void Release() override { renderer.reset(); }
    std::string GetError() const override { return "fake failure"; }

private:
    FakeDeviceState& state;
    std::unique_ptr<FakeRenderer> renderer;
};
