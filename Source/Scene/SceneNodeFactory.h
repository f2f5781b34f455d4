#pragma once
// The node types a scene layout can name. Each tag maps to a factory that reads the type's own
// attributes into a descriptor when a layout is parsed and builds nodes from it each time the
// layout is instantiated. The registry is process-wide and made on first use.
#include <memory>
#include <string>
#include <vector>

class IAttributeContainer;
class SceneNode;

// Nodes made by one instantiation, each before its parent.
using SceneNodeList = std::vector<std::unique_ptr<SceneNode>>;

class SceneNodeDescriptor
{
public:
    virtual ~SceneNodeDescriptor() = default;
};

class SceneNodeFactory
{
public:
    virtual ~SceneNodeFactory() = default;

    // Reads the type's own attributes. Throws SceneLayoutException for attributes it cannot use.
    virtual std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) = 0;
    // A new node set up from the descriptor. Nodes made besides it (a referenced layout's tree
    // below its root) are appended to `others`, each before its parent.
    virtual std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) = 0;
};

// Enters the factory for the tag (exact comparison); an earlier one for the tag is replaced but
// kept alive, since parsed layouts may still point at it.
void RegisterNodeType(const std::string& tag, std::unique_ptr<SceneNodeFactory> factory);
// Null for a tag that is not registered.
SceneNodeFactory* FindNodeType(const std::string& tag);
