#pragma once
// Looks up the resources that scene nodes name (images, image lists, fonts, sound lists, sprite
// types, layouts) in the process's resource manager. A name that is given but not loaded is
// logged once per lookup with the node type and the kind of resource, and yields null.
#include "Base/Log.h"
#include "Framework/Name.h"
#include "Framework/ResourceManager.h"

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
