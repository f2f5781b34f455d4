/*
 * Wraps another device so that its renderer records each frame and PresentFrame decides how much
 * of it to draw. OpenRenderer puts a RecordingRenderer over the inner renderer, and ClearFrame and
 * ResumeFrame each start a recording. PresentFrame compares that recording with shown, the list
 * last presented. It then replays nothing, only the changed parts, or everything into the inner
 * frame before presenting. shownValid says whether the inner frame still holds shown; a new
 * renderer or frame, ForgetFrame, Release and any present that is not Ok reset it.
 */
#include "Platform/Display/PartialRedrawDevice.h"

#include "Platform/Display/ChangedArea.h"

namespace Kestrum
{

PartialRedrawDevice::PartialRedrawDevice(std::unique_ptr<IRenderDevice> inner) : inner(std::move(inner)) {}

PartialRedrawDevice::~PartialRedrawDevice()
{
    Release();
}

bool PartialRedrawDevice::EnumerateDevices(std::vector<DisplayDevice>& devices)
{
    return inner->EnumerateDevices(devices);
}

std::vector<DisplayMode> PartialRedrawDevice::EnumerateModes()
{
    return inner->EnumerateModes();
}

IRenderer* PartialRedrawDevice::OpenRenderer(int device, bool accelerated)
{
    // The renderer underneath goes first: this one wraps it.
    shown.clear();
    shownValid = false;
    renderer.reset();
    IRenderer* made = inner->OpenRenderer(device, accelerated);
    if (made == nullptr)
    {
        return nullptr;
    }
    renderer = std::make_unique<RecordingRenderer>(*made);
    // The recorder gets the size kept from CreateFrame, which may have been called before, so
    // command bounds stay within the frame.
    renderer->SetFrameSize(frameWidth, frameHeight);
    // Runs when a texture used in the open frame is about to change or pixels are read. The inner
    // frame is made the place to draw and the commands so far are replayed whole; the recorder
    // then draws the rest of the frame directly.
    renderer->SetSpillHandler(
        [this]
        {
            inner->ResumeFrame();
            Replay(renderer->Commands(), renderer->Inner(), nullptr);
        });
    return renderer.get();
}

bool PartialRedrawDevice::CreateFrame(int width, int height)
{
    // A frame made anew holds no shown picture, so the next present draws whole.
    shownValid = false;
    frameWidth = width;
    frameHeight = height;
    if (renderer != nullptr)
    {
        renderer->SetFrameSize(width, height);
    }
    return inner->CreateFrame(width, height);
}

bool PartialRedrawDevice::ClearFrame()
{
    if (renderer == nullptr)
    {
        return false;
    }
    renderer->BeginFrame();
    // Opaque black, recorded like any other clear, so the frame's first command covers the whole
    // frame.
    return renderer->Clear({0, 0, 0, 255}) == 0;
}

bool PartialRedrawDevice::ResumeFrame()
{
    if (renderer == nullptr)
    {
        return false;
    }
    renderer->BeginFrame();
    // Recording starts either way; the result is true only when the inner frame still holds the
    // last presented picture.
    return shownValid && inner->ResumeFrame();
}

PresentResult PartialRedrawDevice::PresentFrame()
{
    if (renderer == nullptr)
    {
        // Without a renderer nothing was recorded, so the inner device presents as it is.
        return inner->PresentFrame();
    }
    // Drawing done outside a recorded frame went straight into the inner frame and is in no list,
    // so it forces a whole redraw; the flag is cleared as it is read.
    const bool drawnOutside = renderer->TakeDrawnOutside();
    const bool spilled = renderer->HasSpilled();
    renderer->EndFrame();
    std::vector<DrawCommand> current = renderer->TakeCommands();
    lastDrawn = Drawn::Whole;
    // A spilled frame is already drawn in full in the inner frame, so only the present remains.
    if (!spilled)
    {
        // Asked first: it also makes the frame the place to draw.
        const bool kept = inner->ResumeFrame();
        // Whole when the inner frame lost the last picture, there is no valid last picture,
        // something was drawn unrecorded, or CanRedrawInPart refuses this list.
        bool whole = !kept || !shownValid || drawnOutside || !CanRedrawInPart(current);
        if (!whole)
        {
            const DirtyRegion region = FindChangedArea(shown, current, kMaxParts);
            // Nothing changed: nothing is drawn or presented, and the new list still replaces
            // shown.
            if (region.Rects().empty())
            {
                lastDrawn = Drawn::Nothing;
                shown = std::move(current);
                return PresentResult::Unchanged;
            }
            const double frameArea = static_cast<double>(frameWidth) * static_cast<double>(frameHeight);
            // Example: on a 640x480 frame (307200 pixels), changed parts over 230400 pixels are
            // drawn by drawing everything.
            whole = static_cast<double>(region.Area()) > kWholeShare * frameArea;
            if (!whole)
            {
                for (const RenderRect& part : region.Rects())
                {
                    // Each part replays the whole list clipped to it, so overlapping commands keep
                    // their recorded order within the part.
                    Replay(current, renderer->Inner(), &part);
                }
                lastDrawn = Drawn::Parts;
                lastParts = region.Rects();
            }
        }
        if (whole)
        {
            Replay(current, renderer->Inner(), nullptr);
        }
    }
    const PresentResult result = inner->PresentFrame();
    // Replay leaves the inner renderer unclipped, so the clip the caller last set is put back.
    renderer->ApplyClip();
    // Only an Ok present leaves a picture to build on; after Lost or Failed the next frame is
    // drawn whole.
    shownValid = result == PresentResult::Ok;
    shown = std::move(current);
    return result;
}

void PartialRedrawDevice::ForgetFrame()
{
    shownValid = false;
    inner->ForgetFrame();
}

bool PartialRedrawDevice::OpenWindowSurface(int width, int height, PixelFormat& format)
{
    return inner->OpenWindowSurface(width, height, format);
}

bool PartialRedrawDevice::HasWindowSurface()
{
    return inner->HasWindowSurface();
}

void PartialRedrawDevice::CopyToWindowSurface(const FrameView& frame)
{
    inner->CopyToWindowSurface(frame);
}

bool PartialRedrawDevice::BlitToWindowSurface(const uint32_t* pixels, int width, int height, int x, int y)
{
    return inner->BlitToWindowSurface(pixels, width, height, x, y);
}

PresentResult PartialRedrawDevice::UpdateWindowSurface()
{
    return inner->UpdateWindowSurface();
}

bool PartialRedrawDevice::SetPresentSync(bool on)
{
    return inner->SetPresentSync(on);
}

void PartialRedrawDevice::Release()
{
    // The lists name the underlying textures, which go with the renderer.
    shown.clear();
    shownValid = false;
    renderer.reset();
    inner->Release();
}

std::string PartialRedrawDevice::GetError() const
{
    return inner->GetError();
}

} // namespace Kestrum
