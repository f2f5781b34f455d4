#pragma once
// A node type of the registration table (SceneRegistration.cpp): the attributes it reads when a
// layout is parsed and how it builds a node from their values each time the layout is
// instantiated. Resources are looked up by name when a node is made; a missing one is logged and
// left out.
#include "Scene/NodeAttribute.h"
#include "Scene/SceneNodeFactory.h"
#include "Scene/SceneResources.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NodeValues;

struct NodeTypeRow
{
    using Make = std::function<std::unique_ptr<SceneNode>(const NodeValues& values)>;

    // logName: the type that log lines name, when it is not the tag.
    NodeTypeRow(std::string tag, std::vector<NodeAttribute> attributes, Make make, std::string logName = {})
        : tag(std::move(tag)), attributes(std::move(attributes)), make(std::move(make)), logName(std::move(logName))
    {
    }

    std::string tag;
    std::vector<NodeAttribute> attributes;
    Make make;
    std::string logName;
};

// The descriptor of a table node type: the values of its row's attributes.
class NodeValues : public SceneNodeDescriptor
{
public:
    NodeValues(const NodeTypeRow& type, std::vector<NodeValue> values) : type(type), values(std::move(values)) {}

    // Throws std::logic_error when the type reads no such attribute, or reads it as another type.
    template <typename T> const T& Get(std::string_view attribute) const
    {
        const T* value = std::get_if<T>(&GetValue(attribute));
        if (value == nullptr)
        {
            ThrowWrongType(attribute);
        }
        return *value;
    }
    // False for an optional attribute that was left out.
    bool Has(std::string_view attribute) const { return !std::holds_alternative<std::monostate>(GetValue(attribute)); }
    // Throws std::logic_error when the type reads no such attribute.
    const NodeValue& GetValue(std::string_view attribute) const;
    // The resource that a name attribute names; null for the empty name and, after a log line, for
    // a name that is not loaded.
    template <typename T> T* GetResource(std::string_view attribute) const
    {
        return FindSceneResource<T>(Get<Name>(attribute), GetLogName(), SceneResourceKind<T>::name);
    }
    const char* GetLogName() const;

private:
    [[noreturn]] void ThrowWrongType(std::string_view attribute) const;

    const NodeTypeRow& type;
    std::vector<NodeValue> values; // in the order of the row's attributes
};

class TableNodeFactory : public SceneNodeFactory
{
public:
    explicit TableNodeFactory(NodeTypeRow row) : row(std::move(row)) {}

    // A NodeValues.
    std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) override;
    std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) override;

    const NodeTypeRow& GetRow() const { return row; }

private:
    NodeTypeRow row;
};
