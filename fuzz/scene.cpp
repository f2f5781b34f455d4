// Loads arbitrary bytes as a resource file with the scene tags (layouts, sprite types, animation
// lists, groups and layers) over a folder holding two small images, then builds every layout it
// can find by the seeds' names into a mode and lets it run a few frames. Bad input may raise the
// reported errors (engine_error, xml_error, the layout and animation errors); nothing may crash.
#include <cstdint>
#include <exception>

#include "FuzzDataFolder.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/SceneRegistration.h"
#include "Scene/SpriteType.h"

namespace
{
struct Setup : FuzzDataFolder
{
    Setup()
    {
        RegisterSceneResourceFactories(ResourceManager::Instance());
        RegisterSceneNodeTypes();
    }
};

void BuildAndRun(const SceneLayout& layout)
{
    FuzzDataFolder::RunInMode(
        [&layout](ObjectDatabase& mode)
        {
            SceneNode* root = InstantiateInMode(layout, mode);
            for (int frame = 0; frame < 3; ++frame)
            {
                Relayout(root);
                mode.Update(0.02f);
            }
        });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    setup.Load(data, size);
    ResourceManager& resources = ResourceManager::Instance();
    for (const char* name : {"layout", "menu", "a", "b"})
    {
        if (const SceneLayout* layout = resources.GetObject<SceneLayout>(Name(name)))
            BuildAndRun(*layout);
        resources.GetObject<SpriteType>(Name(name));
    }
    FuzzDataFolder::Unload();
    return 0;
}
