#pragma once
// Looks up the resources that scene nodes name (images, image lists, fonts, sound lists, sprite
// types, layouts) in the process's resource manager. A name that is given but not loaded is
// logged once per lookup with the node type and the kind of resource, and yields null.
#include "Base/Log.h"
#include "Framework/Name.h"
#include "Framework/ResourceManager.h"

namespace Graphics
{
class Font;
class Image;
class ImageList;
} // namespace Graphics
class SoundList;
class SpriteType;

template <typename T> T* FindSceneResource(const Name& name, const char* nodeType, const char* kind)
{
    if (name.IsEmpty())
    {
        return nullptr;
    }
    T* found = ResourceManager::Instance().GetObject<T>(name);
    if (found == nullptr)
    {
        LOG("%s: %s \"%s\" not found\n", nodeType, kind, name.GetText());
    }
    return found;
}

// The kind of resource as log lines name it; only the kinds that nodes name have one.
template <typename T> struct SceneResourceKind;
template <> struct SceneResourceKind<Graphics::Font>
{
    static constexpr const char* name = "Font";
};
template <> struct SceneResourceKind<Graphics::Image>
{
    static constexpr const char* name = "Image";
};
template <> struct SceneResourceKind<Graphics::ImageList>
{
    static constexpr const char* name = "ImageList";
};
template <> struct SceneResourceKind<SoundList>
{
    static constexpr const char* name = "SoundList";
};
template <> struct SceneResourceKind<SpriteType>
{
    static constexpr const char* name = "SpriteType";
};
