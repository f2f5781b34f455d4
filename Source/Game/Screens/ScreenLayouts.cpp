/*
 * Checks that a named layout is loaded and instantiates layouts under a mode's root. The required
 * variant throws an engine error for a missing layout, and the optional one returns null instead.
 */
#include "Game/Screens/ScreenLayouts.h"

#include "Base/Errors.h"
#include "Framework/ResourceManager.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

const SceneLayout& RequireLayout(const ResourceManager& resources, const std::string& layoutName,
                                 const std::string& fileName)
{
    const SceneLayout* layout = resources.GetObject<SceneLayout>(Name(layoutName));
    // A layout that is loaded but has no root counts as missing. The message adds ".xml" to the
    // file name.
    if (layout == nullptr || !layout->root)
    {
        THROW_ENGINE_ERROR("The scene layout '" + layoutName + "' is missing from the resource file '" + fileName +
                           ".xml'.");
    }
    return *layout;
}

SceneNode* InstantiateUnderRoot(SceneApplicationMode& mode, const SceneLayout& layout)
{
    SceneNode* node = InstantiateInMode(layout, mode);
    // The new node is moved under the mode's root; a null result is returned as it is.
    if (node != nullptr)
        node->SetParent(mode.GetRoot());
    return node;
}

SceneNode* InstantiateRequired(const ResourceManager& resources, SceneApplicationMode& mode,
                               const std::string& layoutName, const std::string& fileName)
{
    return InstantiateUnderRoot(mode, RequireLayout(resources, layoutName, fileName));
}

SceneNode* InstantiateOptional(const ResourceManager& resources, SceneApplicationMode& mode,
                               const std::string& layoutName)
{
    // Only an unloaded layout gives null here; a loaded one goes on to be instantiated without the
    // root check of RequireLayout.
    const SceneLayout* layout = resources.GetObject<SceneLayout>(Name(layoutName));
    return layout != nullptr ? InstantiateUnderRoot(mode, *layout) : nullptr;
}
