#pragma once
// The resource tag "group": a template tree of groups and of the layer types registered as its
// child types ("imagelayer", "textlayer").
#include "Framework/ResourceFactory.h"
#include "Scene/SceneGraphFactoryAdapter.h"
#include "Scene/SceneGroup.h"

#include <map>
#include <string>

class SceneGroupResourceFactory : public ResourceFactory<SceneGroup>
{
public:
    // Elements of this tag inside a group are read by the adapter; a later one replaces it.
    void RegisterChildType(const std::string& tag, std::unique_ptr<SceneGraphFactoryAdapter> adapter);

    // A compound reader. Elements of other tags inside a group are stepped over with everything
    // they hold.
    std::unique_ptr<SceneGroup> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    std::unique_ptr<SceneGroup> ReadGroup(XMLParser& parser);

    std::map<std::string, std::unique_ptr<SceneGraphFactoryAdapter>> childTypes;
};
