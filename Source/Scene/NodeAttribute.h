#pragma once
// An attribute that a node type of the registration table reads from its element when a layout
// is parsed: its name and a reader that applies the type's default.
#include "Framework/Name.h"

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class IAttributeContainer;

// What one attribute read: nothing (an optional attribute left out), text, a name, a number or a
// flag.
using NodeValue = std::variant<std::monostate, std::string, Name, float, int, bool>;

struct NodeAttribute
{
    std::string name;
    std::function<NodeValue(const IAttributeContainer& attributes, const std::string& name)> read;
};

// The text; empty when absent.
NodeAttribute TextAttribute(std::string name);
// A name (of a resource or a group); the empty name when absent.
NodeAttribute NameAttribute(std::string name);
// A name, or nothing when the attribute is absent, so that a given empty name still counts.
NodeAttribute OptionalNameAttribute(std::string name);
NodeAttribute FloatAttribute(std::string name, float defaultValue);
NodeAttribute IntAttribute(std::string name, int defaultValue);
NodeAttribute BoolAttribute(std::string name, bool defaultValue);
// The number of the word the attribute holds (compared exactly); otherwise for any other text and
// when absent.
NodeAttribute WordAttribute(std::string name, std::vector<std::pair<std::string, int>> words, int otherwise);
