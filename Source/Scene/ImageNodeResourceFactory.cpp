/*
 * Builds template image layers from attributes. The resource tag and the group-child path both go
 * through Read, so the two agree.
 */
#include "Scene/ImageNodeResourceFactory.h"

#include "Base/IAttributeContainer.h"
#include "Base/Log.h"

std::unique_ptr<ImageNode> ImageNodeResourceFactory::Read(const IAttributeContainer& attributes)
{
    auto node = std::make_unique<ImageNode>(Name(attributes.GetString("name")), true);
    // The image comes before the scale, so the bounds are the image's own size.
    node->SetImageByName(Name(attributes.GetString("image")));
    // Logs only when a name was given and resolved to nothing; an empty image name stays silent.
    if (node->GetImage() == nullptr && !node->GetImageName().IsEmpty())
    {
        LOG("imagelayer \"%s\": Image \"%s\" not found\n", node->GetName().GetText(), node->GetImageName().GetText());
    }
    node->SetLocation({attributes.GetFloat("x", 0.0f), attributes.GetFloat("y", 0.0f)});
    node->SetRegPoint({attributes.GetFloat("regx", 0.0f), attributes.GetFloat("regy", 0.0f)});
    node->SetScale(attributes.GetFloat("scalex", 1.0f), attributes.GetFloat("scaley", 1.0f));
    node->SetVisible(attributes.GetBool("visible", true));
    node->SetAlpha(attributes.GetFloat("alpha", 1.0f));
    // Centring comes last, once the image and scale are in place.
    if (attributes.GetBool("center", false))
    {
        node->CenterRegPoint(false);
    }
    return node;
}

// The parser is unused, so a layer takes nothing from nested content.
std::unique_ptr<ImageNode> ImageNodeResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return Read(attributes);
}

std::unique_ptr<SceneGroup> ImageNodeResourceFactory::CreateChild(const IAttributeContainer& attributes)
{
    return Read(attributes);
}
