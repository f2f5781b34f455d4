#pragma once
// A resource manager over a scratch data folder, with the value tags and "include" registered.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Framework/RFDResourceFactory.h"
#include "Framework/ResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Platform/PosixFileSystem.h"
#include "Platform/TempTree.h"
#include "Support/LogCapture.h"

class ResourceFixture : public ::testing::Test
{
protected:
    TempTree program;
    TempTree user;
    std::unique_ptr<Kestrum::PosixFileSystem> fileSystem;
    std::unique_ptr<ResourceManager> manager;

    void SetUp() override
    {
        fileSystem = std::make_unique<Kestrum::PosixFileSystem>(program.Root(), user.Root());
        fileSystem->Start();
        manager = std::make_unique<ResourceManager>();
        manager->SetFileSystem(fileSystem.get());
        RegisterValueResourceFactories(*manager);
        manager->RegisterFactory("include", std::make_unique<RFDResourceFactory>(*manager));
    }

    void TearDown() override
    {
        manager.reset();
        log.reset();
    }

    // Writes a data file and refreshes the file system so the index sees it.
    void WriteFile(const std::string& relativePath, const std::string& contents)
    {
        program.Write(relativePath, contents);
        fileSystem->Stop();
        fileSystem->Start();
    }

    // A resource file named baseName.xml whose root holds body.
    void WriteResources(const std::string& baseName, const std::string& body)
    {
        WriteFile(baseName + ".xml", "<resources>\n" + body + "\n</resources>\n");
    }

    // Captures the log from here on.
    void CaptureLog() { log.emplace(); }
    std::string CapturedLog() { return log->Text(); }

    template <typename T> T Value(const char* name, const T& fallback)
    {
        return manager->GetValue<T>(Name(name), fallback);
    }

private:
    std::optional<LogCapture> log;
};

// Counts the objects alive, to see when resources are destroyed.
struct Tracked
{
    static inline int alive = 0;
    int value;
    explicit Tracked(int value) : value(value) { ++alive; }
    ~Tracked() { --alive; }
};

class TrackedFactory : public ResourceFactory<Tracked>
{
public:
    std::unique_ptr<Tracked> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return std::make_unique<Tracked>(attributes.GetInt("value", 0));
    }
};
