/*
 * Tests GeometryBatch, which queues geometry per texture into runs and, on Flush, sends each run
 * to the renderer as one DrawGeometry call. RecordingRenderer turns each call into a string of its
 * texture's name and the quad id of each triangle, read from the red channel of the vertices. The
 * fixture's Add builds 10 x 10 quads carrying those ids, and Draw flushes a list of them. A later
 * draw joins an earlier run of its texture only when it overlaps none of the runs in between;
 * otherwise it starts a new run. The tests cover this rule, its look-back limit, failed calls,
 * empty input and texture-coordinate mapping.
 */
#include "Graphics/GeometryBatch.h"

#include "Graphics/NullRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Graphics;
using Kestrum::RenderVertex;

namespace
{
class NamedTexture : public Kestrum::IDeviceTexture
{
public:
    // Textures are told apart in the recorded calls by this one character.
    explicit NamedTexture(char name) : name(name) {}
    bool Update(const uint32_t*, int) override { return true; }
    bool UpdateArea(const Kestrum::RenderRect&, const uint32_t*, int) override { return true; }
    void SetLinearFilter(bool) override {}
    char name;
};

// Records each draw call as "T:ids": its texture's name ('-' for none) and, per triangle, the id
// of the quad it belongs to (carried in the vertices' red channel).
class RecordingRenderer : public NullRenderer
{
public:
    int DrawGeometry(Kestrum::IDeviceTexture* texture, const RenderVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override
    {
        // Every texture the fixture passes is a NamedTexture, so the cast holds for non-null
        // textures.
        std::string call(1, texture != nullptr ? static_cast<NamedTexture*>(texture)->name : '-');
        call += ':';
        // Only whole triangles are read; leftover indices past the last multiple of three are
        // ignored.
        for (int i = 0; i + 2 < indexCount; i += 3)
        {
            // The id is a uint8 channel, so quad ids above 255 would wrap.
            const int id = vertices[indices[i]].color.r;
            // The three corners of a triangle belong to one quad, whatever run it joined.
            for (int corner = 1; corner < 3; ++corner)
            {
                EXPECT_LT(indices[i + corner], vertexCount);
                EXPECT_EQ(vertices[indices[i + corner]].color.r, id);
            }
            call += std::to_string(id);
        }
        calls.push_back(call);
        // Only the last call's texture coordinates are kept, one per vertex in vertex order.
        texCoords.clear();
        for (int i = 0; i < vertexCount; ++i)
            texCoords.push_back(vertices[i].texCoord);
        // Post-decrement: with failures = 1, the first call returns -7 and later calls return 0,
        // while the counter keeps falling below zero.
        return failures-- > 0 ? -7 : 0;
    }
    std::string GetError() const override { return "refused"; }

    std::vector<std::string> calls;
    std::vector<Kestrum::RenderPoint> texCoords; // of the last call
    int failures = 0;                            // the next this many calls fail
};

// A square quad of texture 'A', 'B', 'C' or '-' (none), numbered id, at (x, y).
struct Quad
{
    char texture;
    int id;
    float x;
    float y;
    float size = 10.0f;
};

class GeometryBatchTest : public ::testing::Test
{
protected:
    // A texture letter with no match, such as '-', leaves the texture null, which queues
    // untextured geometry.
    void Add(GeometryBatch& batch, const Quad& quad)
    {
        NamedTexture* texture = nullptr;
        for (NamedTexture& candidate : textures)
            if (candidate.name == quad.texture)
                texture = &candidate;
        const Kestrum::RenderColor tag{static_cast<uint8_t>(quad.id), 0, 0, 255};
        const RenderVertex corners[4] = {{{quad.x, quad.y}, tag, {}},
                                         {{quad.x + quad.size, quad.y}, tag, {}},
                                         {{quad.x, quad.y + quad.size}, tag, {}},
                                         {{quad.x + quad.size, quad.y + quad.size}, tag, {}}};
        // Corners are top-left, top-right, bottom-left, bottom-right, so the triangles 0-1-2 and
        // 3-2-1 cover the square. Each quad therefore adds its id twice to a recorded call.
        const int indices[6] = {0, 1, 2, 3, 2, 1};
        batch.Add(texture, corners, 4, indices, 6);
    }
    std::vector<std::string> Draw(const std::vector<Quad>& quads)
    {
        // A new batch is made per call, but renderer.calls keeps growing, so callers clear it
        // between cases.
        GeometryBatch batch(renderer);
        for (const Quad& quad : quads)
            Add(batch, quad);
        EXPECT_EQ(batch.Flush(), 0);
        EXPECT_TRUE(batch.IsEmpty());
        return renderer.calls;
    }

    RecordingRenderer renderer;
    // The vector is never resized, so pointers to its textures stay valid for the whole test.
    std::vector<NamedTexture> textures{NamedTexture('A'), NamedTexture('B'), NamedTexture('C')};
};
} // namespace

TEST_F(GeometryBatchTest, DrawsJoinEarlierRunsOfTheirTextureOnlyPastWhatTheyDoNotOverlap)
{
    struct Case
    {
        const char* what;
        std::vector<Quad> quads;
        std::vector<std::string> calls; // two triangles per quad
    };
    // With 10-unit quads, a gap of 2 between draws (B at 12..22) lets A3 join A1, but a gap of 1
    // (B at 11..21) does not. In the last case, A3 lies over B2, which lies over A1, so A3 starts
    // a new A run. A5 then joins that run, not A1's.
    const Case cases[] = {
        {"one texture, apart", {{'A', 1, 0, 0}, {'A', 2, 50, 0}}, {"A:1122"}},
        {"another texture between, apart from both",
         {{'A', 1, 0, 0}, {'B', 2, 50, 0}, {'A', 3, 100, 0}},
         {"A:1133", "B:22"}},
        {"another texture between, under the later draw",
         {{'A', 1, 0, 0}, {'B', 2, 50, 0}, {'A', 3, 55, 5}},
         {"A:11", "B:22", "A:33"}},
        {"another texture between, over the earlier draw only",
         {{'A', 1, 0, 0}, {'B', 2, 5, 5}, {'A', 3, 100, 0}},
         {"A:1133", "B:22"}},
        {"edges that touch do not overlap", {{'A', 1, 0, 0}, {'B', 2, 12, 0}, {'A', 3, 24, 0}}, {"A:1133", "B:22"}},
        {"a pixel apart is too close", {{'A', 1, 0, 0}, {'B', 2, 11, 0}, {'A', 3, 22, 0}}, {"A:11", "B:22", "A:33"}},
        {"untextured draws join each other", {{'-', 1, 0, 0}, {'A', 2, 50, 0}, {'-', 3, 100, 0}}, {"-:1133", "A:22"}},
        // The B run spans 50..110 but covers neither 70..80 nor what lies between its pieces.
        {"a gap inside a run lets a draw pass",
         {{'A', 1, 0, 0}, {'B', 2, 50, 0}, {'B', 3, 100, 0}, {'A', 4, 75, 0}},
         {"A:1144", "B:2233"}},
        {"the first run of the texture going back is joined, never an older one",
         {{'A', 1, 0, 0}, {'B', 2, 0, 0}, {'A', 3, 0, 0}, {'C', 4, 50, 0}, {'A', 5, 100, 0}},
         {"A:11", "B:22", "A:3355", "C:44"}},
    };
    for (const Case& c : cases)
    {
        renderer.calls.clear();
        EXPECT_EQ(Draw(c.quads), c.calls) << c.what;
    }
}

TEST_F(GeometryBatchTest, ADrawLooksBackOnlySoFar)
{
    // The run count after the last A shows whether it joined: kLookBack - 1 runs in between add 1
    // run for the two A draws, while kLookBack in between leave A3 a run of its own.
    for (size_t between : {GeometryBatch::kLookBack - 1, GeometryBatch::kLookBack})
    {
        renderer.calls.clear();
        GeometryBatch batch(renderer);
        Add(batch, {'A', 1, 0, 0});
        // A chain of B and C in turn, each over the one before, so each is a run of its own; all
        // of them apart from the two A draws.
        for (size_t i = 0; i < between; ++i)
            Add(batch, {i % 2 == 0 ? 'B' : 'C', 2, 5.0f * static_cast<float>(i), 100});
        Add(batch, {'A', 3, 0, 50});
        EXPECT_EQ(batch.GetRunCount(), between == GeometryBatch::kLookBack ? between + 2 : between + 1) << between;
        batch.Flush();
        EXPECT_EQ(renderer.calls.front(), between == GeometryBatch::kLookBack ? "A:11" : "A:1133") << between;
    }
}

TEST_F(GeometryBatchTest, AFailedRunIsReportedAndTheRestAreStillDrawn)
{
    GeometryBatch batch(renderer);
    Add(batch, {'A', 1, 0, 0});
    Add(batch, {'B', 2, 0, 0});
    Add(batch, {'C', 3, 0, 0});
    EXPECT_TRUE(batch.Uses(&textures[1]));
    // Only the first call, the A run, fails. Flush returns its -7 and still issues the B and C
    // calls.
    renderer.failures = 1;
    EXPECT_EQ(batch.Flush(), -7);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"A:11", "B:22", "C:33"}));
    EXPECT_TRUE(batch.IsEmpty());
    // Uses reports whether a texture is queued, so it turns false once Flush has emptied the
    // batch.
    EXPECT_FALSE(batch.Uses(&textures[1]));
    // The batch is used again from the start.
    renderer.calls.clear();
    Add(batch, {'C', 4, 0, 0});
    EXPECT_EQ(batch.Flush(), 0);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"C:44"}));
}

TEST_F(GeometryBatchTest, EmptyGeometryQueuesNothing)
{
    GeometryBatch batch(renderer);
    const RenderVertex vertex{};
    const int index = 0;
    // Zero vertices, or vertices with zero indices, queue nothing and reach no draw call.
    batch.Add(&textures[0], &vertex, 0, &index, 0);
    batch.Add(&textures[0], &vertex, 1, &index, 0);
    EXPECT_TRUE(batch.IsEmpty());
    EXPECT_EQ(batch.Flush(), 0);
    EXPECT_TRUE(renderer.calls.empty());
}

// An atlas slot's texture coordinates: the image's own, scaled and moved into the page.
TEST_F(GeometryBatchTest, TextureCoordinatesAreTakenThroughTheMapping)
{
    GeometryBatch batch(renderer);
    const Kestrum::RenderColor tag{1, 0, 0, 255};
    const RenderVertex corners[3] = {
        {{0, 0}, tag, {0.0f, 0.0f}}, {{4, 0}, tag, {1.0f, 0.0f}}, {{0, 4}, tag, {0.5f, 1.0f}}};
    const int indices[3] = {0, 1, 2};
    // The result is offset plus coordinate times scale. For vertex 3, 0.25 + 0.5 * 0.125 = 0.3125
    // and 0.5 + 1.0 * 0.0625 = 0.5625.
    batch.Add(&textures[0], corners, 3, indices, 3, Kestrum::UvMapping{0.25f, 0.5f, 0.125f, 0.0625f});
    ASSERT_EQ(batch.Flush(), 0);
    ASSERT_EQ(renderer.texCoords.size(), 3u);
    const float expected[3][2] = {{0.25f, 0.5f}, {0.375f, 0.5f}, {0.3125f, 0.5625f}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(renderer.texCoords[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(renderer.texCoords[i].y, expected[i][1]) << i;
    }
}
