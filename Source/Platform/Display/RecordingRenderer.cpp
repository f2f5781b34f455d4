/*
 * Records drawing calls as DrawCommands instead of drawing them while a frame is open, and passes
 * calls straight to the inner renderer otherwise. Each texture it makes is wrapped to carry an id,
 * a version raised on every update, and its filter, and each command keeps a copy of that state. A
 * texture change after the texture was used in the open frame, or a ReadPixels, spills the frame.
 * The recording is then replayed for real, and later calls in that frame are drawn as well as
 * recorded. The expected order is BeginFrame, the recorded calls, EndFrame, then TakeCommands.
 */
#include "Platform/Display/RecordingRenderer.h"

namespace Kestrum
{

// Held by a shared_ptr while textures hold only weak references, so textures that outlive the
// renderer simply stop reporting changes.
class RecordingRenderer::TextureWatch
{
public:
    explicit TextureWatch(RecordingRenderer& renderer) : renderer(renderer) {}
    void BeforeChange(uint64_t lastFrameUsed) { renderer.BeforeTextureChange(lastFrameUsed); }

private:
    RecordingRenderer& renderer;
};

namespace
{
class RecordedTexture : public IDeviceTexture
{
public:
    RecordedTexture(std::unique_ptr<IDeviceTexture> inner, uint64_t id,
                    std::weak_ptr<RecordingRenderer::TextureWatch> watch)
        : inner(std::move(inner)), watch(std::move(watch))
    {
        state.id = id;
    }
    // A texture going away counts as a change too, so a frame that used it is drawn while its
    // pixels still exist.
    ~RecordedTexture() override { BeforeChange(); }
    RecordedTexture(const RecordedTexture&) = delete;
    RecordedTexture& operator=(const RecordedTexture&) = delete;

    bool Update(const uint32_t* pixels, int pitch) override
    {
        // Reported before the inner update so that a spill replays with the old pixels. The
        // version then rises, so later commands using the texture differ from earlier ones in
        // SameDrawing.
        BeforeChange();
        ++state.version;
        return inner->Update(pixels, pitch);
    }
    bool UpdateArea(const RenderRect& area, const uint32_t* pixels, int pitch) override
    {
        BeforeChange();
        ++state.version;
        return inner->UpdateArea(area, pixels, pitch);
    }
    // Applied when a command using it is drawn: it is part of each command's state.
    void SetLinearFilter(bool linear) override { state.linear = linear; }

    IDeviceTexture& Inner() const { return *inner; }
    const TextureState& State() const { return state; }
    // Set by Start; compared with the frame serial to tell whether the open frame depends on the
    // texture's current pixels.
    uint64_t lastFrameUsed = 0;

private:
    void BeforeChange()
    {
        // The lock fails once the renderer is gone, and the change then goes unreported.
        if (auto renderer = watch.lock())
        {
            renderer->BeforeChange(lastFrameUsed);
        }
    }

    std::unique_ptr<IDeviceTexture> inner;
    std::weak_ptr<RecordingRenderer::TextureWatch> watch;
    TextureState state;
};
} // namespace

RecordingRenderer::RecordingRenderer(IRenderer& inner) : inner(inner), watch(std::make_shared<TextureWatch>(*this)) {}

RecordingRenderer::~RecordingRenderer() = default;

void RecordingRenderer::SetFrameSize(int width, int height)
{
    frameWidth = width;
    frameHeight = height;
}

void RecordingRenderer::BeginFrame()
{
    // A new serial makes every texture's lastFrameUsed stale, so changes to textures used only in
    // earlier frames do not spill.
    ++frameSerial;
    commands.clear();
    frameOpen = true;
    spilled = false;
}

void RecordingRenderer::EndFrame()
{
    frameOpen = false;
}

bool RecordingRenderer::TakeDrawnOutside()
{
    const bool was = drawnOutside;
    drawnOutside = false;
    return was;
}

std::vector<DrawCommand> RecordingRenderer::TakeCommands()
{
    std::vector<DrawCommand> taken;
    // The swap leaves the recorder with an empty list.
    taken.swap(commands);
    return taken;
}

void RecordingRenderer::ApplyClip()
{
    // A list drawn leaves the renderer unclipped.
    if (clipped)
    {
        inner.SetClip(&clip);
    }
}

void RecordingRenderer::BeforeTextureChange(uint64_t lastFrameUsed)
{
    // Spills at most once per frame, and only when the texture was used in the open frame;
    // otherwise the recorded state already covers the change.
    if (frameOpen && !spilled && lastFrameUsed == frameSerial)
    {
        Spill();
    }
}

void RecordingRenderer::Spill()
{
    spilled = true;
    if (spillHandler)
    {
        spillHandler();
    }
    else
    {
        // Without a handler, the commands so far are replayed into the inner renderer's current
        // target.
        Replay(commands, inner, nullptr);
    }
    // Replay leaves the renderer unclipped, so the recorded clip is set again for the calls drawn
    // directly afterwards.
    ApplyClip();
}

DrawCommand RecordingRenderer::Start(DrawKind kind, IDeviceTexture* texture)
{
    DrawCommand command;
    command.kind = kind;
    command.clipped = clipped && kind != DrawKind::Clear; // a clear ignores the clip
    command.clip = command.clipped ? clip : RenderRect{};
    if (texture != nullptr)
    {
        // Every texture passed in is treated as one made by CreateTexture. The command keeps the
        // inner texture, which replay draws with, plus a copy of its state at this moment.
        auto* recorded = static_cast<RecordedTexture*>(texture);
        recorded->lastFrameUsed = frameSerial;
        command.texture = &recorded->Inner();
        command.textureState = recorded->State();
    }
    return command;
}

int RecordingRenderer::Finish(DrawCommand&& command)
{
    if (!frameOpen)
    {
        // Outside a frame the call is drawn at once, and drawnOutside makes the next present draw
        // whole.
        drawnOutside = true;
        return Perform(command, inner, nullptr);
    }
    ComputeBounds(command, frameWidth, frameHeight);
    commands.push_back(std::move(command));
    // After a spill the command is drawn as well as recorded, so the inner frame keeps up with the
    // list.
    return spilled ? Perform(commands.back(), inner, nullptr) : 0;
}

bool RecordingRenderer::GetCaps(RendererCaps& caps) const
{
    return inner.GetCaps(caps);
}

std::unique_ptr<IDeviceTexture> RecordingRenderer::CreateTexture(int width, int height)
{
    std::unique_ptr<IDeviceTexture> made = inner.CreateTexture(width, height);
    if (made == nullptr)
    {
        return nullptr;
    }
    return std::make_unique<RecordedTexture>(std::move(made), nextTextureId++, watch);
}

int RecordingRenderer::Clear(RenderColor color)
{
    DrawCommand command = Start(DrawKind::Clear, nullptr);
    command.color = color;
    return Finish(std::move(command));
}

int RecordingRenderer::DrawGeometry(IDeviceTexture* texture, const RenderVertex* vertices, int vertexCount,
                                    const int* indices, int indexCount)
{
    // Invalid input is not recorded; the inner renderer draws or rejects it and returns its own
    // code.
    if (vertices == nullptr || vertexCount <= 0 || (indices != nullptr && indexCount <= 0))
    {
        return inner.DrawGeometry(nullptr, vertices, vertexCount, indices, indexCount); // its own error
    }
    DrawCommand command = Start(DrawKind::Geometry, texture);
    command.vertices.assign(vertices, vertices + vertexCount);
    if (indices != nullptr)
    {
        command.indices.assign(indices, indices + indexCount);
    }
    else
    {
        // Without indices the vertices are taken three by three.
        command.indices.resize(static_cast<size_t>(vertexCount));
        // Example: a vertexCount of 6 gives indices 0 to 5, which is two triangles, so a recorded
        // Geometry always carries indices.
        for (int i = 0; i < vertexCount; ++i)
        {
            command.indices[static_cast<size_t>(i)] = i;
        }
    }
    return Finish(std::move(command));
}

int RecordingRenderer::DrawLine(RenderPoint from, RenderPoint to, RenderColor color)
{
    DrawCommand command = Start(DrawKind::Line, nullptr);
    command.color = color;
    // Exactly two points, which Perform reads as points[0] and points[1].
    command.points = {from, to};
    return Finish(std::move(command));
}

int RecordingRenderer::DrawLines(const RenderPoint* points, int count, RenderColor color)
{
    if (points == nullptr || count <= 0)
    {
        return inner.DrawLines(points, count, color);
    }
    return RecordPoints(DrawKind::Lines, points, count, color);
}

int RecordingRenderer::DrawPoints(const RenderPoint* points, int count, RenderColor color)
{
    if (points == nullptr || count <= 0)
    {
        return inner.DrawPoints(points, count, color);
    }
    return RecordPoints(DrawKind::Points, points, count, color);
}

int RecordingRenderer::RecordPoints(DrawKind kind, const RenderPoint* points, int count, RenderColor color)
{
    DrawCommand command = Start(kind, nullptr);
    command.color = color;
    command.points.assign(points, points + count);
    return Finish(std::move(command));
}

int RecordingRenderer::FillRects(const RenderRect* rects, int count, RenderColor color)
{
    if (rects == nullptr || count <= 0)
    {
        return inner.FillRects(rects, count, color);
    }
    DrawCommand command = Start(DrawKind::Rects, nullptr);
    command.color = color;
    command.rects.assign(rects, rects + count);
    return Finish(std::move(command));
}

int RecordingRenderer::CopyTexture(IDeviceTexture& texture, const RenderRect& place)
{
    DrawCommand command = Start(DrawKind::Copy, &texture);
    command.rects = {place};
    return Finish(std::move(command));
}

void RecordingRenderer::SetClip(const RenderRect* newClip)
{
    clipped = newClip != nullptr;
    clip = clipped ? *newClip : RenderRect{};
    // While recording, the clip is only remembered and goes into each command; outside a frame or
    // after a spill it is applied at once.
    if (!frameOpen || spilled)
    {
        inner.SetClip(newClip != nullptr ? &clip : nullptr);
    }
}

bool RecordingRenderer::ReadPixels(const RenderRect* area, uint32_t* pixels, int pitch)
{
    // Pixels come from the inner target, so the recorded frame is drawn there first; an empty
    // recording has nothing to draw.
    if (frameOpen && !spilled && !commands.empty())
    {
        Spill();
    }
    return inner.ReadPixels(area, pixels, pitch);
}

std::string RecordingRenderer::GetError() const
{
    return inner.GetError();
}

} // namespace Kestrum
