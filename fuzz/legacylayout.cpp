// Loads arbitrary bytes as a resource file with the "layout" tag over a folder holding two small
// images, then turns every layout found by the seeds' names into objects of a mode, clicks, types
// and draws a few frames. A colour or a reference that means nothing is logged and left out;
// nothing may crash.
#include <cstdint>
#include <exception>

#include "Framework/Canvas/DrawingContext.h"
#include "FuzzDataFolder.h"
#include "Game/LegacyLayout/Layout.h"
#include "Game/LegacyLayout/LayoutInstantiation.h"
#include "Game/LegacyLayout/LayoutResourceFactory.h"
#include "Graphics/Image.h"
#include "Graphics/cImageCanvas.h"

namespace
{
struct Setup : FuzzDataFolder
{
    Setup() { RegisterLegacyLayoutFactory(ResourceManager::Instance()); }
};

void BuildAndRun(const Layout& layout)
{
    Graphics::Image target(160, 120);
    Graphics::cImageCanvas canvas(&target);
    FuzzDataFolder::RunInMode(
        [&](ObjectDatabase& mode)
        {
            Instantiate(ResourceManager::Instance(), layout, 0.0f, mode);
            for (int frame = 0; frame < 3; ++frame)
            {
                const int x = 7 + frame * 23;
                mode.MouseMove(x, x / 2);
                mode.MouseDown(MouseButton::Left, x, x / 2);
                mode.MouseUp(MouseButton::Left, x, x / 2);
                mode.KeyDown('A' + frame);
                mode.Update(0.02f);
                Graphics::PushDrawingContext({&canvas, {}});
                mode.Draw();
                Graphics::PopDrawingContext();
            }
        });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    setup.Load(data, size);
    for (const char* name : {"l", "layout", "a", "b"})
    {
        if (const Layout* layout = ResourceManager::Instance().GetObject<Layout>(Name(name)))
            BuildAndRun(*layout);
    }
    FuzzDataFolder::Unload();
    return 0;
}
