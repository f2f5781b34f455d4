#pragma once
// Builds the resource of one XML tag. The parser is positioned on the element; a factory that
// reads child elements is a compound reader and returns with the parser on the element after its
// own end tag (see XMLParser).
#include <memory>
#include <string>

#include "Base/IAttributeContainer.h"
#include "Base/XMLParser.h"
#include "Framework/IResourceDescriptor.h"
#include "Framework/Name.h"

class IResourceFactory
{
public:
    virtual ~IResourceFactory() = default;
    // fileName: the base name of the file being loaded. May throw (loading failures are errors).
    // The descriptor comes shared, made in one allocation: the table and the users hold it.
    virtual std::shared_ptr<IResourceDescriptor> Create(const std::string& fileName, const Name& name,
                                                        const IAttributeContainer& attributes, XMLParser& parser) = 0;
};
