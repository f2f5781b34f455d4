/*
 * Wraps another IRenderer by reference and forwards every override unchanged, returning the inner
 * result, after bumping its counters. Counting runs from construction until Reset, which zeroes
 * the counts and forgets the last texture. Callers reset at each frame's start to read per-frame
 * figures. Clear, ReadPixels, texture creation and the queries pass through without being counted.
 */
#pragma once
// A renderer that passes every call on to another and counts, per frame, the draw calls, the
// changes of texture between two textured draws, the clip changes, the vertices sent and the
// pixels the triangles cover (their areas, overlaps counted each time: what a renderer fills).
#include "Platform/Display/IRenderer.h"

#include <cmath>
#include <cstdint>

class CountingRenderer : public Kestrum::IRenderer
{
public:
    struct Counts
    {
        // One per call, whatever its size, from DrawGeometry, DrawLine, DrawLines, DrawPoints,
        // FillRects and CopyTexture.
        uint64_t drawCalls = 0;
        // Only DrawGeometry adds here.
        uint64_t geometryCalls = 0;
        uint64_t textureSwitches = 0;
        uint64_t clipChanges = 0;
        uint64_t vertices = 0;
        double coveredPixels = 0.0;
    };

    explicit CountingRenderer(Kestrum::IRenderer& inner) : inner(inner) {}

    const Counts& GetCounts() const { return counts; }
    void Reset()
    {
        counts = Counts{};
        // Forgetting the texture means the first textured draw after Reset sets lastTexture
        // without counting a switch.
        lastTexture = nullptr;
    }

    bool GetCaps(Kestrum::RendererCaps& caps) const override { return inner.GetCaps(caps); }
    std::unique_ptr<Kestrum::IDeviceTexture> CreateTexture(int width, int height) override
    {
        return inner.CreateTexture(width, height);
    }
    int Clear(Kestrum::RenderColor color) override { return inner.Clear(color); }
    int DrawGeometry(Kestrum::IDeviceTexture* texture, const Kestrum::RenderVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override
    {
        ++counts.drawCalls;
        ++counts.geometryCalls;
        // Adds vertexCount, not indexCount, so a vertex shared by several triangles counts once
        // per call.
        counts.vertices += static_cast<uint64_t>(vertexCount);
        // Indices are read three at a time and one or two left over are skipped: indexCount 7
        // reads triangles at 0 and 3 and ignores index 6.
        for (int i = 0; i + 2 < indexCount; i += 3)
        {
            const Kestrum::RenderPoint& a = vertices[indices[i]].position;
            const Kestrum::RenderPoint& b = vertices[indices[i + 1]].position;
            const Kestrum::RenderPoint& c = vertices[indices[i + 2]].position;
            // Half the absolute cross product is the triangle's area: a=(0,0), b=(10,0), c=(0,10)
            // gives |10*10 - 0*0|/2 = 50.
            counts.coveredPixels += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
        }
        // Untextured draws leave lastTexture alone, so texture A, an untextured draw, then A again
        // count no switch.
        if (texture != nullptr && texture != lastTexture)
        {
            if (lastTexture != nullptr)
                ++counts.textureSwitches;
            lastTexture = texture;
        }
        return inner.DrawGeometry(texture, vertices, vertexCount, indices, indexCount);
    }
    int DrawLine(Kestrum::RenderPoint from, Kestrum::RenderPoint to, Kestrum::RenderColor color) override
    {
        ++counts.drawCalls;
        return inner.DrawLine(from, to, color);
    }
    int DrawLines(const Kestrum::RenderPoint* points, int count, Kestrum::RenderColor color) override
    {
        ++counts.drawCalls;
        return inner.DrawLines(points, count, color);
    }
    int DrawPoints(const Kestrum::RenderPoint* points, int count, Kestrum::RenderColor color) override
    {
        ++counts.drawCalls;
        return inner.DrawPoints(points, count, color);
    }
    int FillRects(const Kestrum::RenderRect* rects, int count, Kestrum::RenderColor color) override
    {
        ++counts.drawCalls;
        return inner.FillRects(rects, count, color);
    }
    int CopyTexture(Kestrum::IDeviceTexture& texture, const Kestrum::RenderRect& place) override
    {
        ++counts.drawCalls;
        return inner.CopyTexture(texture, place);
    }
    void SetClip(const Kestrum::RenderRect* clip) override
    {
        // Every call counts, even one that sets the same clip again.
        ++counts.clipChanges;
        inner.SetClip(clip);
    }
    bool ReadPixels(const Kestrum::RenderRect* area, uint32_t* pixels, int pitch) override
    {
        return inner.ReadPixels(area, pixels, pitch);
    }
    std::string GetError() const override { return inner.GetError(); }

private:
    // Held by reference, so the wrapped renderer must outlive this one.
    Kestrum::IRenderer& inner;
    Counts counts;
    Kestrum::IDeviceTexture* lastTexture = nullptr;
};
