/*
 * Turns a "slidernode" element's attributes into a descriptor of names and numbers, then builds
 * the SliderNode later by looking those names up as loaded resources. Width and initial value
 * default to 0 and alpha sensitivity to 25. A missing name stays empty and yields a null resource
 * without a log line.
 */
#include "Scene/SliderNodeFactory.h"

#include "Audio/SoundList.h"
#include "Base/IAttributeContainer.h"
#include "Graphics/ImageList.h"
#include "Scene/SceneResources.h"
#include "Scene/SliderNode.h"

std::unique_ptr<SceneNodeDescriptor> SliderNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<SliderNodeDescriptor>();
    descriptor->channelImages = Name(attributes.GetString("channelImages"));
    descriptor->thumbImages = Name(attributes.GetString("thumbImages"));
    descriptor->width = attributes.GetFloat("width", 0.0f);
    descriptor->initialValue = attributes.GetFloat("initialValue", 0.0f);
    descriptor->sounds = Name(attributes.GetString("sounds"));
    descriptor->alphaSensitivity = attributes.GetInt("alphaSensitivity", 25);
    return descriptor;
}

std::unique_ptr<SceneNode> SliderNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    // The descriptor must be a SliderNodeDescriptor; any other type makes this reference
    // dynamic_cast throw std::bad_cast.
    const auto& own = dynamic_cast<const SliderNodeDescriptor&>(descriptor);
    const char* type = "slidernode";
    // A name that is given but not loaded is logged and passed as null. The slider then draws no
    // channel or thumb, or plays no sound, for that part.
    return std::make_unique<SliderNode>(FindSceneResource<Graphics::ImageList>(own.channelImages, type, "ImageList"),
                                        FindSceneResource<Graphics::ImageList>(own.thumbImages, type, "ImageList"),
                                        own.width, own.initialValue, own.alphaSensitivity,
                                        FindSceneResource<SoundList>(own.sounds, type, "SoundList"));
}
