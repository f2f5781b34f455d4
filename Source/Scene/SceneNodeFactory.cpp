/*
 * Keeps a process-wide map from tag to factory, built on first use; lookups hand out raw pointers
 * into the factories it owns.
 */
#include "Scene/SceneNodeFactory.h"

#include <map>

namespace
{
struct Registry
{
    std::map<std::string, SceneNodeFactory*> byTag;
    // Every factory ever registered; they live for the whole run.
    std::vector<std::unique_ptr<SceneNodeFactory>> owned;
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}
} // namespace

void RegisterNodeType(const std::string& tag, std::unique_ptr<SceneNodeFactory> factory)
{
    if (!factory)
    {
        return;
    }
    Registry& registry = GetRegistry();
    // Re-registering a tag repoints the map, while the older factory stays in `owned`.
    registry.byTag[tag] = factory.get();
    registry.owned.push_back(std::move(factory));
}

SceneNodeFactory* FindNodeType(const std::string& tag)
{
    Registry& registry = GetRegistry();
    auto found = registry.byTag.find(tag);
    return found == registry.byTag.end() ? nullptr : found->second;
}
