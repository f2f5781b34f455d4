#pragma once
// The base of every factory of one resource type: Create runs Load and wraps the object in a
// ResourceDescriptor<T> with a copy of the element's attributes.
#include <memory>

#include "Framework/IResourceFactory.h"
#include "Framework/ResourceDescriptor.h"

template <typename T> class ResourceFactory : public IResourceFactory
{
public:
    std::shared_ptr<IResourceDescriptor> Create(const std::string& fileName, const Name& name,
                                                const IAttributeContainer& attributes, XMLParser& parser) override
    {
        AttributeContainer copy(attributes);
        if (auto loader = LoadLater(attributes, parser))
            return std::make_shared<ResourceDescriptor<T>>(fileName, name, std::move(copy), std::move(loader));
        std::unique_ptr<T> object = Load(attributes, parser);
        return std::make_shared<ResourceDescriptor<T>>(fileName, name, std::move(copy), std::move(object));
    }

    // Reads the element (and, for compound readers, its children); null is allowed.
    virtual std::unique_ptr<T> Load(const IAttributeContainer& attributes, XMLParser& parser) = 0;

protected:
    // A factory whose objects are costly and often unused may return a loader here instead: the
    // descriptor runs it on first use. The loader must capture what it needs by value (never the
    // factory or the parser), and such a factory must be a simple reader.
    virtual typename ResourceDescriptor<T>::Loader LoadLater(const IAttributeContainer& attributes, XMLParser& parser)
    {
        return {};
    }
};
