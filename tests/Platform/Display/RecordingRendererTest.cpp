/*
 * Tests RecordingRenderer over a LoggingRenderer. Between BeginFrame and EndFrame, calls become
 * DrawCommands instead of reaching the inner renderer, and Replay draws them later with their
 * clips. The inner log shows when the recorder must first draw what it holds: when a texture drawn
 * in the open frame changes or goes away, or when pixels are read. Outside a frame, calls pass
 * straight through and set a flag that TakeDrawnOutside reports once.
 */
#include "Platform/Display/RecordingRenderer.h"

#include "Platform/Display/LoggingRenderer.h"

#include <gtest/gtest.h>

using namespace Kestrum;
using Log = std::vector<std::string>;

namespace
{
const RenderVertex kQuad[4] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                               {{8, 0}, {255, 255, 255, 255}, {1, 0}},
                               {{0, 8}, {255, 255, 255, 255}, {0, 1}},
                               {{8, 8}, {255, 255, 255, 255}, {1, 1}}};
const int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};
const RenderRect kBox{1, 2, 3, 4};
const uint32_t kPixels[64] = {};

class RecordingRendererTest : public ::testing::Test
{
protected:
    // Recorded bounds are cut to this frame size.
    RecordingRendererTest() { recorder.SetFrameSize(800, 600); }

    LoggingRenderer inner;
    RecordingRenderer recorder{inner};
};
} // namespace

TEST_F(RecordingRendererTest, AFrameIsRecordedNotDrawn)
{
    auto texture = recorder.CreateTexture(8, 8);
    recorder.BeginFrame();
    recorder.Clear({0, 0, 0, 255});
    recorder.SetClip(&kBox);
    recorder.DrawGeometry(texture.get(), kQuad, 4, kQuadIndices, 6);
    recorder.SetClip(nullptr);
    recorder.FillRects(&kBox, 1, {1, 2, 3, 255});
    recorder.EndFrame();
    EXPECT_EQ(inner.log, Log{});

    const std::vector<DrawCommand>& commands = recorder.Commands();
    // SetClip makes no command of its own; the clip is carried on the geometry command.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, DrawKind::Clear);
    EXPECT_EQ(commands[1].kind, DrawKind::Geometry);
    EXPECT_TRUE(commands[1].clipped);
    // The quad is 8 wide, but kBox is only 3 wide.
    EXPECT_EQ(commands[1].bounds.width, 3); // the clip cuts it
    EXPECT_FALSE(commands[2].clipped);
    EXPECT_NE(commands[1].textureState.id, 0u);

    // Drawn later, each with the clip it had.
    EXPECT_EQ(Replay(commands, inner, nullptr), 0);
    EXPECT_EQ(inner.log, (Log{"clear", "clip 1,2,3,4", "geometry 4 t1", "clip none", "fill 1 at 1"}));
}

TEST_F(RecordingRendererTest, ATextureUpdatedUnderTheSamePointerIsAnotherPicture)
{
    auto texture = recorder.CreateTexture(8, 8);
    recorder.BeginFrame();
    recorder.CopyTexture(*texture, kBox);
    recorder.EndFrame();
    // The texture state is read between frames, so updating the texture here draws nothing first.
    const TextureState first = recorder.Commands()[0].textureState;
    texture->Update(kPixels, 32);
    texture->SetLinearFilter(true);
    recorder.BeginFrame();
    recorder.CopyTexture(*texture, kBox);
    recorder.EndFrame();
    const TextureState second = recorder.Commands()[0].textureState;
    // The id stays the same while the version rises and linear follows SetLinearFilter, so the
    // same pointer with new pixels compares as another picture.
    EXPECT_EQ(second.id, first.id);
    EXPECT_GT(second.version, first.version);
    EXPECT_TRUE(second.linear);
    EXPECT_EQ(inner.log, Log{"update t1"}); // between frames: nothing had to be drawn first
}

// Once a texture drawn in the open frame changes or goes, what was recorded must be drawn first;
// the rest of the frame goes straight through.
TEST_F(RecordingRendererTest, AFrameSpillsBeforeATextureItDrawsChanges)
{
    const struct
    {
        const char* name;
        void (*change)(std::unique_ptr<IDeviceTexture>&);
        const char* logged;
    } cases[] = {
        {"updated", [](std::unique_ptr<IDeviceTexture>& t) { t->Update(kPixels, 32); }, "update t1"},
        {"updated in part", [](std::unique_ptr<IDeviceTexture>& t) { t->UpdateArea(kBox, kPixels, 32); }, "update t1"},
        {"destroyed", [](std::unique_ptr<IDeviceTexture>& t) { t.reset(); }, "free t1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh logger and recorder per case keeps each log empty at the start and makes t1 name
        // this case's texture.
        LoggingRenderer logging;
        RecordingRenderer recording(logging);
        recording.SetFrameSize(800, 600);
        auto texture = recording.CreateTexture(8, 8);
        recording.BeginFrame();
        recording.Clear({0, 0, 0, 255});
        recording.CopyTexture(*texture, kBox);
        EXPECT_FALSE(recording.HasSpilled());
        c.change(texture);
        EXPECT_TRUE(recording.HasSpilled());
        recording.FillRects(&kBox, 1, {1, 1, 1, 255});
        recording.EndFrame();
        // The recorded clear and copy go out before the change's own line, and the fill after the
        // spill goes straight through.
        EXPECT_EQ(logging.log, (Log{"clear", "copy t1", c.logged, "fill 1 at 1"}));
        EXPECT_EQ(recording.Commands().size(), 3u); // still the whole frame, to compare the next with
    }
}

TEST_F(RecordingRendererTest, ATextureNotDrawnYetThisFrameChangesWithoutSpilling)
{
    auto used = recorder.CreateTexture(8, 8);
    auto other = recorder.CreateTexture(8, 8);
    recorder.BeginFrame();
    recorder.CopyTexture(*used, kBox);
    recorder.EndFrame();
    recorder.BeginFrame();
    recorder.Clear({0, 0, 0, 255});
    used->Update(kPixels, 32); // drawn last frame, not yet in this one
    recorder.CopyTexture(*other, kBox);
    other->Update(kPixels, 32);
    EXPECT_TRUE(recorder.HasSpilled()); // other was
    // Updating t1 spills nothing, because it is not yet drawn in this frame. Updating t2 after its
    // copy sends the clear and copy first.
    EXPECT_EQ(inner.log, (Log{"update t1", "clear", "copy t2", "update t2"}));
}

TEST_F(RecordingRendererTest, ReadingPixelsDrawsWhatTheOpenFrameHolds)
{
    recorder.BeginFrame();
    recorder.Clear({0, 0, 0, 255});
    uint32_t pixel = 0;
    const RenderRect one{0, 0, 1, 1};
    // The read needs real pixels, so the recorded clear is drawn before it.
    EXPECT_TRUE(recorder.ReadPixels(&one, &pixel, 4));
    EXPECT_EQ(inner.log, (Log{"clear", "read"}));
}

TEST_F(RecordingRendererTest, OutsideAFrameCallsGoStraightThrough)
{
    recorder.SetClip(&kBox);
    recorder.FillRects(&kBox, 1, {1, 1, 1, 255});
    recorder.DrawLine({0, 0}, {5, 5}, {1, 1, 1, 255});
    EXPECT_EQ(inner.log, (Log{"clip 1,2,3,4", "fill 1 at 1", "line"}));
    EXPECT_TRUE(recorder.Commands().empty());
    // Reading the flag clears it, so the second call returns false.
    EXPECT_TRUE(recorder.TakeDrawnOutside());
    EXPECT_FALSE(recorder.TakeDrawnOutside());
}

TEST_F(RecordingRendererTest, DrawingWithoutIndicesTakesTheVerticesInOrder)
{
    recorder.BeginFrame();
    // With no indices, the three vertices are taken as indices 0, 1 and 2.
    recorder.DrawGeometry(nullptr, kQuad, 3, nullptr, 0);
    recorder.EndFrame();
    ASSERT_EQ(recorder.Commands().size(), 1u);
    EXPECT_EQ(recorder.Commands()[0].indices, (std::vector<int>{0, 1, 2}));
}

TEST(RecordingRendererLifetimeTest, ATextureMayOutliveItsRenderer)
{
    LoggingRenderer logging;
    std::unique_ptr<IDeviceTexture> texture;
    {
        // The recorder is destroyed with a frame open. The log shows no copy, and the texture
        // still updates and frees through the logging renderer.
        RecordingRenderer recording(logging);
        texture = recording.CreateTexture(8, 8);
        recording.BeginFrame();
        recording.CopyTexture(*texture, kBox);
    }
    EXPECT_TRUE(texture->Update(kPixels, 32));
    texture.reset();
    EXPECT_EQ(logging.log, (Log{"update t1", "free t1"}));
}
