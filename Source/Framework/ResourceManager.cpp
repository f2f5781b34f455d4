#include "Framework/ResourceManager.h"

#include <algorithm>
#include <vector>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Profiling.h"
#include "Base/XMLParser.h"
#include "Framework/NameTable.h"

namespace
{
std::mutex instanceMutex;
std::unique_ptr<ResourceManager> instance;

// The files being loaded by this thread, innermost last; an include of one of them would loop.
thread_local std::vector<std::string> loadingFiles;

class LoadingScope
{
public:
    explicit LoadingScope(const std::string& baseName) { loadingFiles.push_back(baseName); }
    ~LoadingScope() { loadingFiles.pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};
} // namespace

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager()
{
    tearingDown = true;
    {
        std::lock_guard<std::mutex> lock(factoryMutex);
        factories.clear();
    }
    // Resources are destroyed outside the lock: a destructor may look something up.
    ResourceTable doomed;
    {
        std::unique_lock<std::shared_mutex> lock(tableMutex);
        doomed.Swap(table);
    }
    doomed.Clear();
}

ResourceManager& ResourceManager::Instance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = std::make_unique<ResourceManager>();
    return *instance;
}

void ResourceManager::DestroyInstance()
{
    std::unique_ptr<ResourceManager> doomed;
    {
        std::lock_guard<std::mutex> lock(instanceMutex);
        doomed = std::move(instance);
    }
}

void ResourceManager::RegisterFactory(const std::string& tag, std::unique_ptr<IResourceFactory> factory)
{
    std::shared_ptr<IResourceFactory> replaced;
    {
        std::lock_guard<std::mutex> lock(factoryMutex);
        std::shared_ptr<IResourceFactory>& slot = factories[tag];
        replaced = std::move(slot);
        slot = std::move(factory);
        factoryVersion.fetch_add(1, std::memory_order_acq_rel);
    }
}

bool ResourceManager::HasFactory(const std::string& tag) const
{
    return FindFactory(tag) != nullptr;
}

std::shared_ptr<IResourceFactory> ResourceManager::FindFactory(const std::string& tag) const
{
    std::lock_guard<std::mutex> lock(factoryMutex);
    auto it = factories.find(tag);
    return it != factories.end() ? it->second : nullptr;
}

IResourceFactory*
ResourceManager::FindFactoryForLoad(const std::string& tag,
                                    std::vector<std::pair<std::string, std::shared_ptr<IResourceFactory>>>& seen,
                                    uint64_t& seenVersion) const
{
    const uint64_t version = factoryVersion.load(std::memory_order_acquire);
    if (version != seenVersion)
    {
        seen.clear();
        seenVersion = version;
    }
    for (const auto& [seenTag, factory] : seen)
        if (seenTag == tag)
            return factory.get();
    std::shared_ptr<IResourceFactory> factory = FindFactory(tag);
    IResourceFactory* found = factory.get();
    // A file with very many tags is looked up in the registry past the first few.
    constexpr size_t kMostRemembered = 32;
    if (seen.size() < kMostRemembered)
        seen.emplace_back(tag, std::move(factory));
    else if (factory)
    {
        // Kept alive until the next element, like the remembered ones.
        seen.back() = {tag, std::move(factory)};
    }
    return found;
}

void ResourceManager::Load(const std::string& baseName, IResourceLoadProgress* progress)
{
    PROFILE_SCOPE("ResourceManager::Load");
    Kestrum::FileLocation location(Kestrum::PartitionData, baseName, ".xml");
    std::unique_ptr<Kestrum::IStream> stream;
    if (fileSystem != nullptr)
        stream = fileSystem->Open(location, Kestrum::AccessRead, Kestrum::OpenExisting);
    if (!stream)
    {
        // Reported, and nothing is created in its place.
        LOG("Resource file not found: \"%s.xml\"\n", baseName.c_str());
        return;
    }
    LoadFromStream(baseName, *stream, progress);
}

void ResourceManager::LoadFromStream(const std::string& baseName, Kestrum::IStream& stream,
                                     IResourceLoadProgress* progress)
{
    LoadingScope scope(baseName);
    XMLParser parser;
    parser.EnableProgress();
    parser.Open(&stream, baseName);
    LoadDocument(baseName, parser, progress);
}

void ResourceManager::LoadDocument(const std::string& baseName, XMLParser& parser, IResourceLoadProgress* progress)
{
    {
        // About one element in three is a resource's start tag; growing the table once is cheaper.
        std::unique_lock<std::shared_mutex> lock(tableMutex);
        table.Reserve(table.size() + static_cast<size_t>(parser.GetTotalCount() / 3));
    }
    // The factories of the tags met so far, so that a file mixing a few tags looks each one up
    // in the registry once. A registration during the load empties it; the entries keep their
    // factories alive while one of them runs.
    std::vector<std::pair<std::string, std::shared_ptr<IResourceFactory>>> seenFactories;
    uint64_t seenVersion = factoryVersion.load(std::memory_order_acquire);

    // The name of the start element after the current one, found ahead of its turn (see
    // LookAhead); null while none is.
    const XMLParser::Element* aheadElement = nullptr;
    Name aheadName;

    while (!parser.AtEnd())
    {
        bool movedByFactory = false;
        const XMLParser::Element& element = parser.Current();
        if (element.kind == XMLParser::Element::StartElement)
        {
            const bool isInclude = element.name == "include";
            const bool isAlias = element.name == "alias";
            Name name;
            if (isInclude)
                name = Name(baseName + " includes " + element.GetString("file"));
            else if (&element == aheadElement && !aheadName.IsEmpty())
                name = aheadName;
            else
                name = Name(std::string_view(element.GetString("name", "")));
            aheadElement = LookAhead(parser, aheadName);
            if (name.IsEmpty())
            {
                // A resource tag without a name cannot be looked up: say where it is.
                if (!isAlias && FindFactoryForLoad(element.name, seenFactories, seenVersion) != nullptr)
                    LOG("%s.xml (line %d): a <%s> is missing its name and is left out\n", baseName.c_str(),
                        element.line, element.name.c_str());
                parser.Advance();
                continue;
            }

            if (isAlias)
                StoreAlias(name, element.GetString("src", ""));
            else
            {
                ReleaseForReload(baseName, name);
                IResourceFactory* factory = FindFactoryForLoad(element.name, seenFactories, seenVersion);
                if (factory == nullptr)
                {
                    parser.Advance();
                    continue;
                }
                // The factory may advance the parser, so the element is not used after this.
                const int64_t before = parser.GetConsumedCount();
                Store(name, factory->Create(baseName, name, element, parser), aheadName);
                // A compound reader returns on the element after its own end tag. That may be the
                // start tag of the next resource, when no line break lies between: it is examined
                // next rather than stepped over, so no resource is lost.
                movedByFactory = parser.GetConsumedCount() != before;
            }
        }

        if (progress != nullptr)
        {
            progress->SetProgress(parser.Progress());
            if (progress->IsCancelled())
                break;
        }
        if (!movedByFactory)
            parser.Advance();
    }
    parser.Close();
}

const XMLParser::Element* ResourceManager::LookAhead(const XMLParser& parser, Name& nextName)
{
    // Each resource costs two lookups whose memory is rarely in the processor's caches: its name
    // in the name table and its entry in the resource table. Fetching both while the resources
    // before it are made hides most of that wait. The next two start elements are taken as the
    // next resources; when a compound resource makes that guess wrong, only a fetch is wasted.
    constexpr size_t kMostSkipped = 8; // elements looked through for a start tag
    const XMLParser::Element* found[2] = {nullptr, nullptr};
    size_t ahead = 1;
    for (const XMLParser::Element*& start : found)
        for (; start == nullptr && ahead <= kMostSkipped; ++ahead)
        {
            const XMLParser::Element* element = parser.Peek(ahead);
            if (element == nullptr)
                break;
            if (element->kind == XMLParser::Element::StartElement)
                start = element;
        }
    if (found[1] != nullptr)
        Name::GetTable().Prefetch(found[1]->GetString("name", ""));
    // Already interned (always so on a reload): the entry fetched one resource ago answers now,
    // and Store fetches the resource table's entry for it.
    nextName = found[0] != nullptr ? Name::Find(found[0]->GetString("name", "")) : Name();
    return found[0];
}

void ResourceManager::ReleaseForReload(const std::string& baseName, const Name& name)
{
    std::shared_ptr<IResourceDescriptor> released;
    {
        std::shared_lock<std::shared_mutex> lookup(tableMutex);
        const ResourceTable::Descriptor* existing = table.Find(name);
        if (existing == nullptr || !*existing)
            return;
        const std::string otherFile = (*existing)->GetFileName();
        if (otherFile != baseName)
        {
            lookup.unlock();
            const std::string message = "Resource name conflict while loading \"" + baseName + "\": \"" +
                                        name.GetString() + "\" already exists in \"" + otherFile + "\"";
            LOG("%s\n", message.c_str());
            THROW_ENGINE_ERROR(message);
        }
    }
    LOG("reload of existing resource: %s\n", name.GetText());
    {
        std::unique_lock<std::shared_mutex> lock(tableMutex);
        if (ResourceTable::Descriptor* existing = table.Find(name))
            released = std::move(*existing);
    }
    released.reset(); // outside the lock: destroying it may unload an included file
}

void ResourceManager::StoreAlias(const Name& name, std::string_view source)
{
    if (source.empty())
        return;
    const Name sourceName(source);
    std::shared_ptr<IResourceDescriptor> replaced;
    {
        std::unique_lock<std::shared_mutex> lock(tableMutex);
        const ResourceTable::Descriptor* found = table.Find(sourceName);
        if (found == nullptr || !*found)
            return;
        std::shared_ptr<IResourceDescriptor> shared = *found;
        std::shared_ptr<IResourceDescriptor>& slot = table[name];
        replaced = std::move(slot);
        slot = std::move(shared);
    }
}

void ResourceManager::Store(const Name& name, std::shared_ptr<IResourceDescriptor> descriptor, const Name& upcoming)
{
    std::shared_ptr<IResourceDescriptor> replaced;
    {
        std::unique_lock<std::shared_mutex> lock(tableMutex);
        std::shared_ptr<IResourceDescriptor>& slot = table[name];
        replaced = std::move(slot);
        slot = std::move(descriptor);
        if (!upcoming.IsEmpty())
            table.Prefetch(upcoming);
    }
}

void ResourceManager::UnloadFile(const std::string& baseName)
{
    if (fileSystem != nullptr)
    {
        Kestrum::FileLocation location(Kestrum::PartitionData, baseName, ".xml");
        if (!fileSystem->Exists(location))
            return;
    }
    std::vector<std::shared_ptr<IResourceDescriptor>> removed;
    {
        std::unique_lock<std::shared_mutex> lock(tableMutex);
        std::vector<Name> names;
        table.ForEach(
            [&](const Name& name, const ResourceTable::Descriptor& descriptor)
            {
                if (descriptor && descriptor->GetFileName() == baseName)
                    names.push_back(name);
            });
        for (const Name& name : names)
        {
            removed.push_back(std::move(*table.Find(name)));
            table.Erase(name);
        }
    }
    // Destroyed outside the lock: a dependency of the file may unload another file from here.
    removed.clear();
}

bool ResourceManager::IsFileLoaded(const std::string& baseName) const
{
    std::shared_lock<std::shared_mutex> lock(tableMutex);
    bool found = false;
    table.ForEach(
        [&](const Name&, const ResourceTable::Descriptor& descriptor)
        {
            if (!found && descriptor && descriptor->GetFileName() == baseName)
                found = true;
        });
    return found;
}

bool ResourceManager::LoadUnlessLoaded(const std::string& baseName, IResourceLoadProgress* progress)
{
    if (IsFileLoaded(baseName))
        return false;
    Load(baseName, progress);
    return true;
}

std::shared_ptr<IResourceDescriptor> ResourceManager::Find(const Name& name) const
{
    std::shared_lock<std::shared_mutex> lock(tableMutex);
    const ResourceTable::Descriptor* found = table.Find(name);
    return found != nullptr ? *found : nullptr;
}

size_t ResourceManager::GetResourceCount() const
{
    std::shared_lock<std::shared_mutex> lock(tableMutex);
    size_t count = 0;
    table.ForEach([&count](const Name&, const ResourceTable::Descriptor& descriptor) { count += descriptor ? 1 : 0; });
    return count;
}

bool ResourceManager::HasIncluders(const std::string& file) const
{
    std::lock_guard<std::mutex> lock(includeMutex);
    auto it = includers.find(file);
    return it != includers.end() && !it->second.empty();
}

void ResourceManager::AddIncluder(const std::string& file, const std::string& includer)
{
    std::lock_guard<std::mutex> lock(includeMutex);
    includers[file].insert(includer);
}

bool ResourceManager::RemoveIncluder(const std::string& file, const std::string& includer)
{
    std::lock_guard<std::mutex> lock(includeMutex);
    auto it = includers.find(file);
    if (it == includers.end())
        return false;
    it->second.erase(includer);
    if (!it->second.empty())
        return false;
    includers.erase(it);
    return true;
}

bool ResourceManager::IsLoadingOnThisThread(const std::string& baseName)
{
    return std::find(loadingFiles.begin(), loadingFiles.end(), baseName) != loadingFiles.end();
}
