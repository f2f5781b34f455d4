#pragma once
// A renderer that keeps each frame's drawing as a list of commands instead of drawing it, so that
// the frame can be compared with the last one before anything is drawn. Outside a frame, and once
// a frame spilled, calls go straight to the renderer underneath (and are still recorded in a
// frame). Its textures wrap the underlying ones, each with an id and a version that Update and
// UpdateArea bump.
//
// A texture that changes or goes while the open frame still holds a command drawing it would make
// that command draw the wrong picture later: before that happens the frame spills. The spill
// handler draws what is recorded so far and the rest of the frame goes straight through.
#include "Platform/Display/DrawCommand.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kestrum
{

class RecordingRenderer : public IRenderer
{
public:
    // inner must outlive this renderer.
    explicit RecordingRenderer(IRenderer& inner);
    ~RecordingRenderer() override;
    RecordingRenderer(const RecordingRenderer&) = delete;
    RecordingRenderer& operator=(const RecordingRenderer&) = delete;

    IRenderer& Inner() const { return inner; }
    void SetFrameSize(int width, int height);
    // Called when the open frame must be drawn now (see above); it should draw Commands() whole.
    void SetSpillHandler(std::function<void()> handler) { spillHandler = std::move(handler); }

    // Opens a frame with an empty list.
    void BeginFrame();
    // Closes the frame; its list stays until the next BeginFrame or TakeCommands.
    void EndFrame();
    bool IsFrameOpen() const { return frameOpen; }
    // The open frame was drawn already; what follows goes straight through.
    bool HasSpilled() const { return spilled; }
    // Whether something was drawn outside a frame since last asked: then the frame's pixels are
    // not those of any list.
    bool TakeDrawnOutside();
    const std::vector<DrawCommand>& Commands() const { return commands; }
    std::vector<DrawCommand> TakeCommands();
    // Gives the underlying renderer the clip last set here again, after a list was drawn into it.
    void ApplyClip();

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
    // Spills an open frame first, so that what was drawn before is there to read.
    bool ReadPixels(const RenderRect* area, uint32_t* pixels, int pitch) override;
    std::string GetError() const override;

    // The textures' link back: it dies with the renderer.
    class TextureWatch;

private:
    void BeforeTextureChange(uint64_t lastFrameUsed);
    void Spill();
    // A command with the clip and the texture's state as they are now.
    DrawCommand Start(DrawKind kind, IDeviceTexture* texture);
    // Records the command in an open frame, draws it when it must be drawn now.
    int Finish(DrawCommand&& command);
    // Lines or points of one colour.
    int RecordPoints(DrawKind kind, const RenderPoint* points, int count, RenderColor color);

    IRenderer& inner;
    std::shared_ptr<TextureWatch> watch;
    std::function<void()> spillHandler;
    std::vector<DrawCommand> commands;
    int frameWidth = 0;
    int frameHeight = 0;
    uint64_t frameSerial = 1;
    uint64_t nextTextureId = 1;
    bool frameOpen = false;
    bool spilled = false;
    bool drawnOutside = false;
    bool clipped = false;
    RenderRect clip;
};

} // namespace Kestrum
