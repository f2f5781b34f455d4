#pragma once
// The factory of the include tag: attributes file (the included file's base name) and
// autoUnload (bool, default false). It needs the including file's name, so it implements Create.
#include "Framework/IResourceFactory.h"

class ResourceManager;

class RFDResourceFactory : public IResourceFactory
{
public:
    explicit RFDResourceFactory(ResourceManager& manager) : manager(manager) {}

    std::shared_ptr<IResourceDescriptor> Create(const std::string& fileName, const Name& name,
                                                const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ResourceManager& manager;
};
