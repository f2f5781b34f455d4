// Loads arbitrary bytes as a resource file with the scene tags (layouts, sprite types, animation
// lists, groups and layers) over a folder holding two small images, then builds every layout it
// can find by the seeds' names into a mode and lets it run a few frames. Bad input may raise the
// reported errors (engine_error, xml_error, the layout and animation errors); nothing may crash.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Framework/ObjectDatabase.h"
#include "Framework/RFDResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Scene/SceneLayout.h"
#include "Game/Scene/SceneNode.h"
#include "Game/Scene/SceneRegistration.h"
#include "Game/Scene/SpriteType.h"
#include "Graphics/GraphicsResources.h"
#include "Graphics/ImageManager.h"
#include "Graphics/PngWriter.h"
#include "Platform/PosixFileSystem.h"

namespace
{
struct Setup
{
    std::filesystem::path dataFolder;
    std::unique_ptr<Kestrum::PosixFileSystem> fileSystem;
    std::unique_ptr<Graphics::ImageManager> images;

    Setup()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrala-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        const std::filesystem::path root = pattern;
        dataFolder = root / "data";
        std::filesystem::create_directories(dataFolder);
        const std::vector<uint32_t> pixels(8 * 4, 0xFF80C0FFu);
        if (!Graphics::SavePng((root / "data" / "dot.png").string(), pixels.data(), 8, 4) ||
            !Graphics::SavePng((root / "data" / "bar.png").string(), pixels.data(), 4, 8))
            std::abort();
        // The input's file exists before the data folder is indexed; each input rewrites it.
        std::ofstream(dataFolder / "fuzz_input.xml") << "<resources/>\n";
        fileSystem = std::make_unique<Kestrum::PosixFileSystem>(root.string(), (root / "user").string());
        fileSystem->Start();
        ResourceManager& resources = ResourceManager::Instance();
        resources.SetFileSystem(fileSystem.get());
        RegisterValueResourceFactories(resources);
        resources.RegisterFactory("include", std::make_unique<RFDResourceFactory>(resources));
        images = std::make_unique<Graphics::ImageManager>(*fileSystem);
        Graphics::RegisterGraphicsFactories(resources, *images);
        RegisterSceneResourceFactories(resources);
        RegisterSceneNodeTypes();
    }
};

void BuildAndRun(const SceneLayout& layout)
{
    ObjectDatabase mode;
    ObjectDatabase::SetCurrent(&mode);
    try
    {
        SceneNode* root = InstantiateInMode(layout, mode);
        for (int frame = 0; frame < 3; ++frame)
        {
            Relayout(root);
            mode.Update(0.02f);
        }
    }
    catch (const std::exception&)
    {
        // A node that refers to something unusable is a reported error.
    }
    ObjectDatabase::ClearCurrent();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    ResourceManager& resources = ResourceManager::Instance();
    // A file on disk, as the game loads them, so that unloading it afterwards takes every resource
    // it made with it and each input starts from the same state.
    {
        std::ofstream file(setup.dataFolder / "fuzz_input.xml", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try
    {
        resources.Load("fuzz_input");
    }
    catch (const std::exception&)
    {
        // Malformed documents, bad layouts and bad frame lists are reported this way.
    }
    for (const char* name : {"layout", "menu", "a", "b"})
    {
        if (const SceneLayout* layout = resources.GetObject<SceneLayout>(Name(name)))
            BuildAndRun(*layout);
        resources.GetObject<SpriteType>(Name(name));
    }
    resources.UnloadFile("fuzz_input");
    return 0;
}
