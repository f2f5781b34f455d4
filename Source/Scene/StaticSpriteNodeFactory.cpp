/*
 * Builds static sprite nodes from layout attributes. CreateDescriptor keeps only the "src" name,
 * and CreateNode resolves that name through the resource manager each time a node is made. An
 * Image of that name is tried first, then the first frame of an ImageList of that name. If neither
 * exists, a line is logged and the node is built with a null image.
 */
#include "Scene/StaticSpriteNodeFactory.h"

#include "Base/IAttributeContainer.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Scene/StaticSpriteNode.h"

std::unique_ptr<SceneNodeDescriptor> StaticSpriteNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<StaticSpriteNodeDescriptor>();
    descriptor->src = Name(attributes.GetString("src"));
    return descriptor;
}

std::unique_ptr<SceneNode> StaticSpriteNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    // A reference dynamic_cast throws std::bad_cast when the descriptor is not a
    // StaticSpriteNodeDescriptor.
    const auto& own = dynamic_cast<const StaticSpriteNodeDescriptor&>(descriptor);
    Graphics::Image* image = nullptr;
    // An empty src skips every lookup and logs nothing, so the node gets a null image silently.
    if (!own.src.IsEmpty())
    {
        const ResourceManager& resources = ResourceManager::Instance();
        image = resources.GetObject<Graphics::Image>(own.src);
        // Art kept in an image list is shown by its first frame, as image layers do.
        if (image == nullptr)
        {
            if (const Graphics::ImageList* list = resources.GetObject<Graphics::ImageList>(own.src))
            {
                image = list->GetImage(0);
            }
        }
        if (image == nullptr)
        {
            LOG("staticspritenode: Image \"%s\" not found\n", own.src.GetText());
        }
    }
    return std::make_unique<StaticSpriteNode>(image);
}
