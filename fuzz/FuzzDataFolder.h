#pragma once
// A data folder for the fuzzers that load resource files: a temporary folder holding two small
// images ("dot" and "bar"), the file "fuzz_input.xml" that each input rewrites, and the process's
// resource manager with the value, include and graphics tags. Each fuzzer adds its own tags.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/ObjectDatabase.h"
#include "Framework/RFDResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Graphics/GraphicsResources.h"
#include "Graphics/ImageManager.h"
#include "Graphics/PngWriter.h"
#include "Platform/PosixFileSystem.h"

struct FuzzDataFolder
{
    std::filesystem::path dataFolder;
    std::unique_ptr<Kestrum::PosixFileSystem> fileSystem;
    std::unique_ptr<Graphics::ImageManager> images;

    FuzzDataFolder()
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
    }

    // Writes the input as the file and loads it, as the game loads its files; unloading it later
    // takes every resource it made, so each input starts from the same state. Malformed documents
    // and bad resources are reported by exceptions, which is not a fault.
    void Load(const uint8_t* data, size_t size) const
    {
        {
            std::ofstream file(dataFolder / "fuzz_input.xml", std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        try
        {
            ResourceManager::Instance().Load("fuzz_input");
        }
        catch (const std::exception&)
        {
        }
    }
    static void Unload() { ResourceManager::Instance().UnloadFile("fuzz_input"); }

    // Runs what the input built in a mode of its own. An object that refers to something
    // unusable is a reported error, not a fault.
    static void RunInMode(const std::function<void(ObjectDatabase&)>& run)
    {
        ObjectDatabase mode;
        try
        {
            run(mode);
        }
        catch (const std::exception&)
        {
        }
    }
};
