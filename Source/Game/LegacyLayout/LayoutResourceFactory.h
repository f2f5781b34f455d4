#pragma once
// The "layout" tag: every start tag inside it, at any depth, becomes an entry in document order.
// A colour attribute that is no "#rrggbbaa" text is logged with its place here, where the file and
// line are known; the object then takes opaque black.
#include "Framework/ResourceFactory.h"
#include "Game/LegacyLayout/Layout.h"

class ResourceManager;

class LayoutResourceFactory : public ResourceFactory<Layout>
{
public:
    std::unique_ptr<Layout> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

void RegisterLegacyLayoutFactory(ResourceManager& manager);
