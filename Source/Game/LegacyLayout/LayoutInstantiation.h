#pragma once
// Turns a legacy layout into objects of a mode: one object per entry, in document order, with its
// name, depth (layer + base depth), location, size, visibility and own attributes. Entries with
// other tags are skipped. Named resources that are not loaded leave the object without them.
#include <vector>

class Layout;
class ObjectDatabase;
class ResourceManager;

// Returns the handles of the text fields, lists and backgrounds made. They belong to this
// instantiation: the layout keeps none, since a handle means nothing in another mode. The sprites'
// pictures are found among the resources.
std::vector<int> Instantiate(const ResourceManager& resources, const Layout& layout, float baseDepth,
                             ObjectDatabase& database);
