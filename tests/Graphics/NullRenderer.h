/*
 * Every drawing call returns 0, GetCaps and ReadPixels return false, CreateTexture returns null
 * and GetError returns a fixed message. A subclass can therefore replace just the calls its test
 * counts or checks and inherit harmless answers for the rest.
 */
#pragma once
// A renderer that makes no textures and draws nothing, successfully: tests override what they
// watch.
#include "Platform/Display/IRenderer.h"

#include <memory>
#include <string>

class NullRenderer : public Kestrum::IRenderer
{
public:
    // The caps argument is left unwritten, so a caller has to check the false result before
    // reading it.
    bool GetCaps(Kestrum::RendererCaps&) const override { return false; }
    std::unique_ptr<Kestrum::IDeviceTexture> CreateTexture(int, int) override { return nullptr; }
    int Clear(Kestrum::RenderColor) override { return 0; }
    int DrawGeometry(Kestrum::IDeviceTexture*, const Kestrum::RenderVertex*, int, const int*, int) override
    {
        return 0;
    }
    int DrawLine(Kestrum::RenderPoint, Kestrum::RenderPoint, Kestrum::RenderColor) override { return 0; }
    int DrawLines(const Kestrum::RenderPoint*, int, Kestrum::RenderColor) override { return 0; }
    int DrawPoints(const Kestrum::RenderPoint*, int, Kestrum::RenderColor) override { return 0; }
    int FillRects(const Kestrum::RenderRect*, int, Kestrum::RenderColor) override { return 0; }
    int CopyTexture(Kestrum::IDeviceTexture&, const Kestrum::RenderRect&) override { return 0; }
    void SetClip(const Kestrum::RenderRect*) override {}
    bool ReadPixels(const Kestrum::RenderRect*, uint32_t*, int) override { return false; }
    // The text is constant, so a test expecting a particular error must override this, as the
    // atlas test's renderer does.
    std::string GetError() const override { return "nothing is drawn here"; }
};
