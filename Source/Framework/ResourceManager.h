#pragma once
// The single owner of everything loaded from resource files. A file is read element by element;
// each named element goes to the factory registered for its tag, and the result is kept in one
// table of named resources that anyone can look up by name and type.
//
// Threads: a loading thread may run Load while the main thread looks resources up. The table,
// the factory registry and the include registry are each guarded by a lock, held only while they
// are read or changed, never while a factory runs or a resource is destroyed.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Base/IFileSystem.h"
#include "Framework/IResourceFactory.h"
#include "Framework/IResourceLoadProgress.h"
#include "Framework/Name.h"
#include "Framework/ResourceDescriptor.h"
#include "Framework/ResourceTable.h"

class ResourceManager
{
public:
    ResourceManager();
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The process's manager, made on first use.
    static ResourceManager& Instance();
    // Destroys it: first every factory, then the resources.
    static void DestroyInstance();

    // Resource files are found through this file system (partition 1, extension ".xml").
    void SetFileSystem(Kestrum::IFileSystem* fileSystem) { this->fileSystem = fileSystem; }
    Kestrum::IFileSystem* GetFileSystem() const { return fileSystem; }

    // Takes the factory; one registered earlier for the same tag (exact case) is destroyed.
    void RegisterFactory(const std::string& tag, std::unique_ptr<IResourceFactory> factory);
    bool HasFactory(const std::string& tag) const;

    // Loads the resource file baseName.xml. A missing file is logged by name and loads nothing.
    // Throws xml_error for malformed XML (before any resource of the file exists) and
    // engine_error for a name that another file already defines; factories' errors pass through.
    void Load(const std::string& baseName, IResourceLoadProgress* progress = nullptr);
    // The same, reading the document from a stream; baseName is the file name resources record.
    void LoadFromStream(const std::string& baseName, Kestrum::IStream& stream,
                        IResourceLoadProgress* progress = nullptr);
    // Removes every resource that baseName defined (nothing when no such file exists).
    void UnloadFile(const std::string& baseName);
    // Whether some resource that baseName defined is in the table.
    bool IsFileLoaded(const std::string& baseName) const;
    // Loads baseName only when none of its resources is in the table, and says whether it loaded.
    // Screens load the groups they need this way: a second Load would replace objects (fonts,
    // images, sounds) that the screens below still hold and draw.
    bool LoadUnlessLoaded(const std::string& baseName, IResourceLoadProgress* progress = nullptr);

    // Null when the name is not in the table.
    std::shared_ptr<IResourceDescriptor> Find(const Name& name) const;
    // Never null: when the name is missing or holds another type, the type's empty descriptor.
    template <typename T> std::shared_ptr<ResourceDescriptor<T>> GetResource(const Name& name) const
    {
        if (auto found = std::dynamic_pointer_cast<ResourceDescriptor<T>>(Find(name)))
            return found;
        static const auto empty = std::make_shared<ResourceDescriptor<T>>();
        return empty;
    }
    // The object, or null when missing, of another type, or loaded as null.
    template <typename T> T* GetObject(const Name& name) const { return GetResource<T>(name)->GetObject(); }
    // A copy of a value resource, or defaultValue: a value resource overrides a built-in default.
    template <typename T> T GetValue(const Name& name, const T& defaultValue) const
    {
        const auto resource = GetResource<T>(name);
        const T* object = resource->GetObject();
        return object ? *object : defaultValue;
    }
    size_t GetResourceCount() const;

    // Includes: which files hold a dependency on an included file.
    bool HasIncluders(const std::string& file) const;
    void AddIncluder(const std::string& file, const std::string& includer);
    // Returns true when the last includer of file went.
    bool RemoveIncluder(const std::string& file, const std::string& includer);
    // True while the manager is being destroyed: dependencies then unload nothing.
    bool IsTearingDown() const { return tearingDown; }
    // Whether baseName is being loaded on this thread (an include of it would loop).
    static bool IsLoadingOnThisThread(const std::string& baseName);

    // The text table "strings" is loaded once, by LookupText or by the application at start-up.
    bool IsTextTableLoaded() const { return textTableLoaded; }
    void MarkTextTableLoaded() { textTableLoaded = true; }

private:
    void LoadDocument(const std::string& baseName, XMLParser& parser, IResourceLoadProgress* progress);
    std::shared_ptr<IResourceFactory> FindFactory(const std::string& tag) const;
    // The factory of tag through the factories one load has already met (see LoadDocument).
    IResourceFactory* FindFactoryForLoad(const std::string& tag,
                                         std::vector<std::pair<std::string, std::shared_ptr<IResourceFactory>>>& seen,
                                         uint64_t& seenVersion) const;
    // upcoming: a name likely stored soon, whose entry is fetched into the caches meanwhile.
    void Store(const Name& name, std::shared_ptr<IResourceDescriptor> descriptor, const Name& upcoming = Name());
    // The next start element after the position (null when there is none near), with its name
    // when that is already interned; also starts fetching what the two next resources will need.
    static const XMLParser::Element* LookAhead(const XMLParser& parser, Name& nextName);
    // Checks a name about to be defined by baseName: throws when another file defines it, and
    // empties its entry (a reload) when this file did.
    void ReleaseForReload(const std::string& baseName, const Name& name);
    // Lets name share the descriptor of source, when source is in the table.
    void StoreAlias(const Name& name, std::string_view source);

    Kestrum::IFileSystem* fileSystem = nullptr;

    mutable std::mutex factoryMutex;
    std::map<std::string, std::shared_ptr<IResourceFactory>> factories;
    // Counts registrations, so that a load notices one made while it runs.
    std::atomic<uint64_t> factoryVersion{0};

    mutable std::shared_mutex tableMutex;
    ResourceTable table;

    mutable std::mutex includeMutex;
    std::map<std::string, std::set<std::string>> includers;

    bool tearingDown = false;
    bool textTableLoaded = false;
};
