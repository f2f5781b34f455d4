// Loads arbitrary bytes as a resource file, with every value tag and "include" registered, and
// looks a few names up afterwards. Bad input may raise engine_error or xml_error; nothing else.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Base/Errors.h"
#include "Base/MemoryStream.h"
#include "Framework/LookupText.h"
#include "Framework/RFDResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Platform/PosixFileSystem.h"

namespace
{
struct Setup
{
    std::string root;
    std::unique_ptr<Kestrum::PosixFileSystem> fileSystem;
    std::unique_ptr<ResourceManager> manager;

    Setup()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrala-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root = pattern;
        // Files the input can include, one of which includes the input's own name back.
        Write("other.xml", "<resources>\n<include file=\"resources\" autoUnload=\"true\"/>\n"
                           "<int name=\"other_value\" value=\"1\"/>\n</resources>\n");
        Write("resources.xml", "<resources>\n<float name=\"disk_value\" value=\"2\"/>\n</resources>\n");
        Write("strings.xml", "<resources>\n<string name=\"key\" value=\"text\"/>\n</resources>\n");
        fileSystem = std::make_unique<Kestrum::PosixFileSystem>(root, root + "/user");
        fileSystem->Start();
        manager = std::make_unique<ResourceManager>();
        manager->SetFileSystem(fileSystem.get());
        RegisterValueResourceFactories(*manager);
        manager->RegisterFactory("include", std::make_unique<RFDResourceFactory>(*manager));
    }

    void Write(const std::string& name, const std::string& text) { std::ofstream(root + "/" + name) << text; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    ResourceManager& manager = *setup.manager;
    Kestrum::MemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
    try
    {
        manager.LoadFromStream("resources", stream);
    }
    catch (const engine_error&)
    {
        // Malformed documents and name conflicts are reported this way.
    }
    for (const char* name : {"a", "b", "list", "other_value", "disk_value"})
    {
        manager.GetValue<int>(Name(name), 0);
        manager.GetValue<float>(Name(name), 0.0f);
        manager.GetValue<IntArray>(Name(name), {});
        manager.GetValue<ColorFArray>(Name(name), {});
        manager.GetValue<std::string>(Name(name), {});
    }
    LookupText(manager, "key");
    manager.UnloadFile("resources");
    manager.UnloadFile("other");
    return 0;
}
