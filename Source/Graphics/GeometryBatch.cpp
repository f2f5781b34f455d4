/*
 * Queues draws into runs of one texture each, and Flush sends each run as a single DrawGeometry
 * call. Add takes a padded box around the draw, and Destination picks the run it may join without
 * changing which draw covers which pixel. The run's box and its list of pieces then grow, so later
 * draws can be tested against it. Runs past used keep their vectors' memory for the next frame.
 */
#include "Graphics/GeometryBatch.h"

#include <algorithm>

namespace Graphics
{

bool GeometryBatch::Bounds::Overlaps(const Bounds& other) const
{
    // The comparisons are strict, so boxes that only touch at an edge do not overlap.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

void GeometryBatch::Bounds::Include(const Bounds& other)
{
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool GeometryBatch::Run::Overlaps(const Bounds& other) const
{
    // The union box rejects most draws cheaply. The pieces are checked after it, because the union
    // of two distant sprites covers pixels that neither one touches.
    if (!bounds.Overlaps(other))
        return false;
    for (const Bounds& piece : pieces)
        if (piece.Overlaps(other))
            return true;
    return false;
}

GeometryBatch::Bounds GeometryBatch::BoundsOf(const Kestrum::RenderVertex* vertices, int vertexCount)
{
    // Needs at least one vertex; Add returns early on a vertexCount of 0 or less.
    Bounds bounds{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
    for (int i = 1; i < vertexCount; ++i)
    {
        const Kestrum::RenderPoint& p = vertices[i].position;
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    // A pixel more on every side: whatever the rasteriser's rules, nothing it fills lies outside.
    bounds.left -= 1.0f;
    bounds.top -= 1.0f;
    bounds.right += 1.0f;
    bounds.bottom += 1.0f;
    return bounds;
}

GeometryBatch::Run& GeometryBatch::Destination(Kestrum::IDeviceTexture* texture, const Bounds& bounds)
{
    // Back from the newest run: the first of this texture takes the draw, unless a run in between
    // covers any of its pixels (then the draw must come after that run).
    const size_t oldest = used > kLookBack ? used - kLookBack : 0;
    for (size_t i = used; i > oldest; --i)
    {
        Run& run = runs[i - 1];
        if (run.texture == texture)
            return run;
        if (run.Overlaps(bounds))
            break;
    }
    // A slot is appended only when every held one is in use; a reused slot is cleared below but
    // keeps its capacity.
    if (used == runs.size())
        runs.emplace_back();
    Run& run = runs[used++];
    run.texture = texture;
    run.bounds = bounds;
    run.pieces.clear();
    run.vertices.clear();
    run.indices.clear();
    return run;
}

void GeometryBatch::Add(Kestrum::IDeviceTexture* texture, const Kestrum::RenderVertex* vertices, int vertexCount,
                        const int* indices, int indexCount, const Kestrum::UvMapping& mapping)
{
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    const Bounds bounds = BoundsOf(vertices, vertexCount);
    Run& run = Destination(texture, bounds);
    run.bounds.Include(bounds);
    run.pieces.push_back(bounds);
    // A draw's indices count from its own first vertex, so they are shifted by the vertices the
    // run already holds.
    const int base = static_cast<int>(run.vertices.size());
    run.vertices.insert(run.vertices.end(), vertices, vertices + vertexCount);
    if (!mapping.IsIdentity())
    {
        for (auto vertex = run.vertices.end() - vertexCount; vertex != run.vertices.end(); ++vertex)
        {
            // For example, scale 0.5 and offset 0.25 map u = 1 to 0.75.
            vertex->texCoord.x = vertex->texCoord.x * mapping.scaleU + mapping.offsetU;
            vertex->texCoord.y = vertex->texCoord.y * mapping.scaleV + mapping.offsetV;
        }
    }
    run.indices.reserve(run.indices.size() + static_cast<size_t>(indexCount));
    for (int i = 0; i < indexCount; ++i)
        run.indices.push_back(base + indices[i]);
}

int GeometryBatch::Flush()
{
    int firstFailure = 0;
    for (size_t i = 0; i < used; ++i)
    {
        Run& run = runs[i];
        const int result =
            renderer.DrawGeometry(run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                                  run.indices.data(), static_cast<int>(run.indices.size()));
        if (result < 0 && firstFailure == 0)
            firstFailure = result;
    }
    // Resetting used empties the queue without freeing the runs' memory.
    used = 0;
    return firstFailure;
}

bool GeometryBatch::Uses(const Kestrum::IDeviceTexture* texture) const
{
    for (size_t i = 0; i < used; ++i)
        if (runs[i].texture == texture)
            return true;
    return false;
}

} // namespace Graphics
