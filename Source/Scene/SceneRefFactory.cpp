/*
 * Implements sceneref. At parse time, the descriptor checks that the named layout is loaded. Each
 * CreateNode instantiates that layout again and returns its root, moving the other nodes to the
 * caller. A per-thread stack of layouts being built stops reference cycles.
 */
#include "Scene/SceneRefFactory.h"

#include "Base/IAttributeContainer.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneLayoutException.h"
#include "Scene/SceneNode.h"

#include <algorithm>
#include <vector>

namespace
{
// The layouts being instantiated through references on this thread, outermost first.
thread_local std::vector<const SceneLayout*> layoutsInProgress;
} // namespace

std::unique_ptr<SceneNodeDescriptor> SceneRefFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<SceneRefDescriptor>();
    const std::string sceneName = attributes.GetString("scenename");
    descriptor->sceneName = Name(sceneName);
    // An absent or empty name, or a layout not loaded yet, fails the parse.
    if (descriptor->sceneName.IsEmpty() ||
        ResourceManager::Instance().GetObject<SceneLayout>(descriptor->sceneName) == nullptr)
    {
        throw SceneLayoutException("sceneref: layout \"" + sceneName + "\" not found");
    }
    return descriptor;
}

std::unique_ptr<SceneNode> SceneRefFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others)
{
    // A descriptor of another type yields a plain empty node.
    const auto* reference = dynamic_cast<const SceneRefDescriptor*>(&descriptor);
    if (reference == nullptr)
    {
        return std::make_unique<SceneNode>();
    }
    const SceneLayout* layout = ResourceManager::Instance().GetObject<SceneLayout>(reference->sceneName);
    if (layout == nullptr || !layout->root)
    {
        LOG("sceneref: layout \"%s\" not found\n", reference->sceneName.GetText());
        return std::make_unique<SceneNode>();
    }
    // The layout is already being built further up, so recursing would never end; a placeholder
    // node breaks the cycle.
    if (std::find(layoutsInProgress.begin(), layoutsInProgress.end(), layout) != layoutsInProgress.end())
    {
        LOG("sceneref: layout \"%s\" refers to itself\n", reference->sceneName.GetText());
        return std::make_unique<SceneNode>();
    }
    layoutsInProgress.push_back(layout);
    SceneNodeList nodes;
    try
    {
        Instantiate(nullptr, *layout->root, nodes);
    }
    catch (...)
    {
        // Pops on failure too, so the stack stays balanced for later instantiations.
        layoutsInProgress.pop_back();
        throw;
    }
    layoutsInProgress.pop_back();
    // The referenced root is the last node made; the rest of its tree goes to the caller.
    std::unique_ptr<SceneNode> root = std::move(nodes.back());
    nodes.pop_back();
    for (auto& node : nodes)
    {
        others.push_back(std::move(node));
    }
    return root;
}
