#pragma once
// The geometry of a frame, held back and sent in as few draw calls as leave every pixel as it
// would have been: a draw joins the latest earlier run of its texture when nothing queued after
// that run overlaps it. Software renderers pay far more per call than per pixel of a small sprite,
// and the board draws hundreds of them from a few textures.
#include "Platform/Display/IRenderer.h"

#include <cstddef>
#include <vector>

namespace Graphics
{

class GeometryBatch
{
public:
    explicit GeometryBatch(Kestrum::IRenderer& renderer) : renderer(renderer) {}

    // Queues triangles (three indices each into vertices), their texture coordinates taken
    // through mapping; nothing is drawn until Flush.
    void Add(Kestrum::IDeviceTexture* texture, const Kestrum::RenderVertex* vertices, int vertexCount,
             const int* indices, int indexCount, const Kestrum::UvMapping& mapping = {});
    // Draws everything queued, in an order that gives the same pixels as the order of the calls.
    // Returns 0, or the first failure's code (every run is still tried).
    int Flush();

    bool IsEmpty() const { return used == 0; }
    bool Uses(const Kestrum::IDeviceTexture* texture) const;
    // Draw calls the queued geometry takes now.
    size_t GetRunCount() const { return used; }

    // How many queued runs a draw may move back past, looking for a run of its texture.
    static constexpr size_t kLookBack = 64;

private:
    struct Bounds
    {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        bool Overlaps(const Bounds& other) const;
        void Include(const Bounds& other);
    };
    struct Run
    {
        Kestrum::IDeviceTexture* texture = nullptr;
        Bounds bounds;              // of every piece: a quick test before the pieces
        std::vector<Bounds> pieces; // of each draw that joined the run
        std::vector<Kestrum::RenderVertex> vertices;
        std::vector<int> indices;
        bool Overlaps(const Bounds& other) const;
    };

    static Bounds BoundsOf(const Kestrum::RenderVertex* vertices, int vertexCount);
    Run& Destination(Kestrum::IDeviceTexture* texture, const Bounds& bounds);

    Kestrum::IRenderer& renderer;
    std::vector<Run> runs; // the first used ones are queued; the rest keep their memory
    size_t used = 0;
};

} // namespace Graphics
