/*
 * Builds the include tag's descriptor, which owns a dependency on the included file and keeps a
 * copy of the element's attributes.
 */
#include "Framework/RFDResourceFactory.h"

#include "Framework/ResourceDescriptor.h"
#include "Framework/ResourceFileDependency.h"
#include "Framework/ResourceManager.h"

std::shared_ptr<IResourceDescriptor> RFDResourceFactory::Create(const std::string& fileName, const Name& name,
                                                                const IAttributeContainer& attributes,
                                                                XMLParser& parser)
{
    // The dependency gets the manager, the included base name, the including file's name and
    // autoUnload, which is false when the attribute is absent.
    auto dependency = std::make_unique<ResourceFileDependency>(manager, attributes.GetString("file"), fileName,
                                                               attributes.GetBool("autoUnload", false));
    return std::make_shared<ResourceDescriptor<ResourceFileDependency>>(fileName, name, AttributeContainer(attributes),
                                                                        std::move(dependency));
}
