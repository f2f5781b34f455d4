/*
 * Provides test doubles for IRenderer and IDeviceTexture. LoggingRenderer hands out
 * LoggingTextures that append to the renderer's own log vector. One list therefore holds draws,
 * texture updates and texture frees in the order they happen, and tests compare it with an
 * expected list.
 */
#pragma once
// A renderer that draws nothing and writes down each call, and textures that count their updates.
#include "Platform/Display/IRenderer.h"

#include <memory>
#include <string>
#include <vector>

class LoggingTexture : public Kestrum::IDeviceTexture
{
public:
    // The texture keeps a reference to the log, and its destructor writes to it, so the log must
    // outlive every texture.
    LoggingTexture(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    ~LoggingTexture() override { log.push_back("free " + name); }
    // Update and UpdateArea write the same line, so the log cannot tell them apart.
    bool Update(const uint32_t*, int) override
    {
        log.push_back("update " + name);
        return true;
    }
    bool UpdateArea(const Kestrum::RenderRect&, const uint32_t*, int) override
    {
        log.push_back("update " + name);
        return true;
    }
    // The filter setting is stored but not logged.
    void SetLinearFilter(bool linear) override { filter = linear; }

    std::vector<std::string>& log;
    std::string name;
    bool filter = false;
};

class LoggingRenderer : public Kestrum::IRenderer
{
public:
    bool GetCaps(Kestrum::RendererCaps& caps) const override
    {
        caps.name = "logging";
        return true;
    }
    std::unique_ptr<Kestrum::IDeviceTexture> CreateTexture(int, int) override
    {
        // Textures are named t1, t2 and so on in creation order, from the made counter.
        return std::make_unique<LoggingTexture>(log, "t" + std::to_string(++made));
    }
    int Clear(Kestrum::RenderColor) override { return Note("clear"); }
    int DrawGeometry(Kestrum::IDeviceTexture* texture, const Kestrum::RenderVertex*, int vertices, const int*,
                     int) override
    {
        // The cast takes every texture passed in as one this renderer made. A null texture gives a
        // line without a name.
        const auto* named = static_cast<LoggingTexture*>(texture);
        return Note("geometry " + std::to_string(vertices) + (named != nullptr ? " " + named->name : ""));
    }
    int DrawLine(Kestrum::RenderPoint, Kestrum::RenderPoint, Kestrum::RenderColor) override { return Note("line"); }
    int DrawLines(const Kestrum::RenderPoint*, int, Kestrum::RenderColor) override { return Note("lines"); }
    int DrawPoints(const Kestrum::RenderPoint*, int, Kestrum::RenderColor) override { return Note("points"); }
    int FillRects(const Kestrum::RenderRect* rects, int count, Kestrum::RenderColor) override
    {
        // Only the first rectangle's x is logged, and at least one rectangle must be passed.
        return Note("fill " + std::to_string(count) + " at " + std::to_string(rects[0].x));
    }
    int CopyTexture(Kestrum::IDeviceTexture& texture, const Kestrum::RenderRect&) override
    {
        return Note("copy " + static_cast<LoggingTexture&>(texture).name);
    }
    void SetClip(const Kestrum::RenderRect* clip) override
    {
        Note(clip == nullptr ? "clip none"
                             : "clip " + std::to_string(clip->x) + "," + std::to_string(clip->y) + "," +
                                   std::to_string(clip->width) + "," + std::to_string(clip->height));
    }
    bool ReadPixels(const Kestrum::RenderRect*, uint32_t*, int) override
    {
        Note("read");
        return true;
    }
    std::string GetError() const override { return "logging"; }

    std::vector<std::string> log;

private:
    // Every draw returns 0 through Note.
    int Note(std::string line)
    {
        log.push_back(std::move(line));
        return 0;
    }
    int made = 0;
};
