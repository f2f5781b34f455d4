/*
 * Implements table-driven node types. CreateDescriptor calls each row attribute's own read
 * function and keeps the values in the row's order. CreateNode passes those values to the row's
 * make function. NodeValues finds a value by matching the attribute name against the row, position
 * by position.
 */
#include "Scene/TableNodeFactory.h"

#include "Scene/SceneNode.h"

#include <stdexcept>

const char* NodeValues::GetLogName() const
{
    return type.logName.empty() ? type.tag.c_str() : type.logName.c_str();
}

const NodeValue& NodeValues::GetValue(std::string_view attribute) const
{
    // Bounded by both sizes so a values vector shorter than the row is never indexed past its end.
    // The first matching name wins, so a later duplicate name in the row is never found.
    for (size_t i = 0; i < type.attributes.size() && i < values.size(); ++i)
    {
        if (type.attributes[i].name == attribute)
        {
            return values[i];
        }
    }
    throw std::logic_error(type.tag + " reads no attribute \"" + std::string(attribute) + "\"");
}

void NodeValues::ThrowWrongType(std::string_view attribute) const
{
    throw std::logic_error(type.tag + " reads its attribute \"" + std::string(attribute) + "\" as another type");
}

std::unique_ptr<SceneNodeDescriptor> TableNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    std::vector<NodeValue> values;
    values.reserve(row.attributes.size());
    for (const NodeAttribute& attribute : row.attributes)
    {
        values.push_back(attribute.read(attributes, attribute.name));
    }
    return std::make_unique<NodeValues>(row, std::move(values));
}

std::unique_ptr<SceneNode> TableNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    return row.make(dynamic_cast<const NodeValues&>(descriptor));
}
