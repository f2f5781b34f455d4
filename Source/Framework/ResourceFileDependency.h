#pragma once
// The object of an include resource: while it lives, its includer holds the included file loaded.
// When the last includer of a file goes and the dependency asked for it, the file is unloaded.
#include <string>

class ResourceManager;

class ResourceFileDependency
{
public:
    // Loads the included file first when no includer holds it yet (and it is not already being
    // loaded on this thread, which would loop), then joins its includers.
    ResourceFileDependency(ResourceManager& manager, std::string file, std::string includer, bool autoUnload);
    ~ResourceFileDependency();
    ResourceFileDependency(const ResourceFileDependency&) = delete;
    ResourceFileDependency& operator=(const ResourceFileDependency&) = delete;

    const std::string& GetFile() const { return file; }
    const std::string& GetIncluder() const { return includer; }
    bool GetAutoUnload() const { return autoUnload; }

private:
    ResourceManager& manager;
    std::string file;
    std::string includer;
    bool autoUnload;
};
