/*
 * Parses a layout element into a tree of descriptors, one per node element, each holding its type
 * factory, the type's own descriptor and the shared placement, alignment and input settings.
 * Instantiate turns that tree into scene nodes, collecting them children first, and
 * InstantiateInMode hands the helpers and then the nodes to a mode. Parse errors carry the
 * layout's name.
 */
#include "Scene/SceneLayout.h"

#include "Base/AttributeContainer.h"
#include "Base/CheckedAttributeReader.h"
#include "Base/ElementWalk.h"
#include "Framework/ObjectDatabase.h"
#include "Scene/SceneLayoutException.h"
#include "Scene/SceneNode.h"

#include <numbers>

namespace
{
// Unregistered tags are an error instead of being skipped, so a misspelt node type stops the load.
SceneNodeFactory& LookUpType(const std::string& tag)
{
    SceneNodeFactory* factory = FindNodeType(tag);
    if (factory == nullptr)
    {
        throw SceneLayoutException("unrecognized node type: \"" + tag + "\"");
    }
    return *factory;
}

// Characters that are not hex digits count as 0.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return 0;
}

// Text made only of blanks becomes empty.
std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
    {
        return {};
    }
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Reads the node elements inside the element the parser is on into parent's children; leaves
// the parser on the element after that element's end tag.
// Far beyond any screen: a node placed further is a damaged file, and is refused with its place
// rather than put where nobody can see or press it.
constexpr float kMaxCoordinate = 100000.0f;
// Negative scales pass as long as their size is within the bound.
constexpr float kMaxScale = 1000.0f;

// Reads the placement attributes only for their range check; the values are discarded and
// BuildDescriptor reads them again.
void CheckPlacement(const XMLParser& parser, const XMLParser::Element& element)
{
    const CheckedAttributeReader reader(parser, element);
    for (const char* name :
         {"x", "y", "parentAlignOffsetX", "parentAlignOffsetY", "selfAlignOffsetX", "selfAlignOffsetY"})
        reader.GetFloat(name, 0.0f, -kMaxCoordinate, kMaxCoordinate);
    for (const char* name : {"scaleX", "scaleY"})
        reader.GetFloat(name, 1.0f, -kMaxScale, kMaxScale);
}

void ReadChildren(SceneLayout::LayoutDescriptor& parent, XMLParser& parser)
{
    WalkElement(parser,
                [&](const XMLParser::Element& element, int depth)
                {
                    if (depth != 1)
                        return ElementRead::StartTagOnly;
                    // The type is looked up before the range check, so an unknown tag is reported
                    // first.
                    SceneNodeFactory& factory = LookUpType(element.name);
                    CheckPlacement(parser, element);
                    auto child = SceneLayout::BuildDescriptor(factory, AttributeContainer(element));
                    // The reference stays valid after the move into the parent's list, because
                    // moving a unique_ptr keeps the object where it is.
                    SceneLayout::LayoutDescriptor& added = *child;
                    parent.children.push_back(std::move(child));
                    // The recursion consumes the child's whole element, which is why the walk is
                    // told it was read whole.
                    ReadChildren(added, parser);
                    return ElementRead::Whole;
                });
}
} // namespace

ColorF SceneLayout::ParseColor(const std::string& text)
{
    // Only the length is checked: the form is a leading character and four hex pairs for red,
    // green, blue and alpha, so "#FF000080" gives red 1 with alpha 128 / 255, about 0.5. Any other
    // length gives opaque black.
    if (text.size() != 9)
    {
        return {0.0f, 0.0f, 0.0f, 1.0f};
    }
    auto pair = [&text](size_t at)
    { return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f; };
    return {pair(1), pair(3), pair(5), pair(7)};
}

int SceneLayout::ParseButtons(const std::string& text)
{
    const std::string trimmed = Trim(text);
    if (trimmed == "all")
    {
        // All bits are set, so every button is accepted.
        return ~0;
    }
    if (trimmed == "none")
    {
        return 0;
    }
    int mask = 0;
    size_t start = 0;
    // Using <= lets the text after the last comma be read; unknown and empty words add nothing, so
    // "left, middle" gives 1 | 4 = 5.
    while (start <= trimmed.size())
    {
        size_t comma = trimmed.find(',', start);
        if (comma == std::string::npos)
        {
            comma = trimmed.size();
        }
        const std::string word = Trim(trimmed.substr(start, comma - start));
        if (word == "left")
        {
            mask |= 1;
        }
        else if (word == "right")
        {
            mask |= 2;
        }
        else if (word == "middle")
        {
            mask |= 4;
        }
        start = comma + 1;
    }
    return mask;
}

int SceneLayout::ParseHAlign(const std::string& text)
{
    if (text == "center")
    {
        return SceneNode::kAlignCenter;
    }
    // Any text other than the known words, empty included, aligns to the near edge.
    return text == "right" ? SceneNode::kAlignFar : SceneNode::kAlignNear;
}

int SceneLayout::ParseVAlign(const std::string& text)
{
    if (text == "middle")
    {
        return SceneNode::kAlignCenter;
    }
    return text == "bottom" ? SceneNode::kAlignFar : SceneNode::kAlignNear;
}

std::unique_ptr<SceneLayout::LayoutDescriptor> SceneLayout::BuildDescriptor(SceneNodeFactory& factory,
                                                                            const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<LayoutDescriptor>();
    descriptor->factory = &factory;
    descriptor->typeDescriptor = factory.CreateDescriptor(attributes);

    // centerOnParent overrides every per-axis setting, and each per-axis centering flag overrides
    // that axis's alignment words.
    if (attributes.GetBool("centerOnParent", false))
    {
        descriptor->parentHAlign = descriptor->selfHAlign = SceneNode::kAlignCenter;
        descriptor->parentVAlign = descriptor->selfVAlign = SceneNode::kAlignCenter;
    }
    else
    {
        if (attributes.GetBool("centerHOnParent", false))
        {
            descriptor->parentHAlign = descriptor->selfHAlign = SceneNode::kAlignCenter;
        }
        else
        {
            descriptor->parentHAlign = ParseHAlign(attributes.GetString("parentHAlign", "left"));
            descriptor->selfHAlign = ParseHAlign(attributes.GetString("selfHAlign", "left"));
        }
        if (attributes.GetBool("centerVOnParent", false))
        {
            descriptor->parentVAlign = descriptor->selfVAlign = SceneNode::kAlignCenter;
        }
        else
        {
            descriptor->parentVAlign = ParseVAlign(attributes.GetString("parentVAlign", "top"));
            descriptor->selfVAlign = ParseVAlign(attributes.GetString("selfVAlign", "top"));
        }
    }
    descriptor->parentAlignOffsetX = attributes.GetFloat("parentAlignOffsetX", 0.0f);
    descriptor->parentAlignOffsetY = attributes.GetFloat("parentAlignOffsetY", 0.0f);
    descriptor->selfAlignOffsetX = attributes.GetFloat("selfAlignOffsetX", 0.0f);
    descriptor->selfAlignOffsetY = attributes.GetFloat("selfAlignOffsetY", 0.0f);

    // Names are set only when given, so an absent one keeps the descriptor's default.
    if (attributes.HasAttribute("name"))
    {
        descriptor->name = Name(attributes.GetString("name"));
    }
    if (attributes.HasAttribute("nodeName"))
    {
        descriptor->nodeName = Name(attributes.GetString("nodeName"));
    }
    descriptor->x = attributes.GetFloat("x", 0.0f);
    descriptor->y = attributes.GetFloat("y", 0.0f);
    descriptor->scaleX = attributes.GetFloat("scaleX", 1.0f);
    descriptor->scaleY = attributes.GetFloat("scaleY", 1.0f);
    // Degrees in the file become radians in the node: 90 becomes about 1.5708.
    descriptor->orientation = attributes.GetFloat("orientation", 0.0f) * std::numbers::pi_v<float> / 180.0f;
    descriptor->visible = attributes.GetBool("visible", true);
    // A color attribute wins over alpha, which is read only when no color is given.
    if (attributes.HasAttribute("color"))
    {
        descriptor->color = ParseColor(attributes.GetString("color"));
    }
    else
    {
        descriptor->color = ColorF{1.0f, 1.0f, 1.0f, attributes.GetFloat("alpha", 1.0f)};
    }
    descriptor->hitTest = attributes.GetBool("hitTest", false);
    // By default only the left button (bit 1) is accepted.
    descriptor->buttons = ParseButtons(attributes.GetString("buttons", "left"));
    descriptor->captureOnMouseDown = attributes.GetBool("captureOnMouseDown", false);
    return descriptor;
}

std::unique_ptr<SceneLayout> SceneLayout::Parse(const IAttributeContainer& attributes, XMLParser& parser)
{
    const std::string layoutName = attributes.GetString("name");
    auto layout = std::make_unique<SceneLayout>();
    try
    {
        WalkElement(parser,
                    [&](const XMLParser::Element& element, int depth)
                    {
                        if (depth != 1)
                            return ElementRead::StartTagOnly;
                        // A second element at the top level is an error instead of replacing the
                        // first root.
                        if (layout->root)
                        {
                            throw SceneLayoutException("scene has more than one root node");
                        }
                        SceneNodeFactory& factory = LookUpType(element.name);
                        CheckPlacement(parser, element);
                        layout->root = BuildDescriptor(factory, AttributeContainer(element));
                        ReadChildren(*layout->root, parser);
                        return ElementRead::Whole;
                    });
        if (!layout->root)
        {
            throw SceneLayoutException("scene has no root node");
        }
    }
    catch (SceneLayoutException& error)
    {
        // The exception is caught by reference and rethrown as the same object, so the layout name
        // added here reaches the caller; other exception types pass through without it.
        error.SetLayoutName(layoutName);
        throw;
    }
    return layout;
}

SceneNode* Instantiate(SceneNode* parent, const SceneLayout::LayoutDescriptor& descriptor, SceneNodeList& nodes)
{
    std::unique_ptr<SceneNode> made;
    // A missing factory or type descriptor, or a factory that makes nothing, falls back to a plain
    // SceneNode that still gets the shared settings.
    if (descriptor.factory != nullptr && descriptor.typeDescriptor)
    {
        made = descriptor.factory->CreateNode(*descriptor.typeDescriptor, nodes);
    }
    if (!made)
    {
        made = std::make_unique<SceneNode>();
    }
    SceneNode* node = made.get();
    node->SetName(descriptor.name);
    node->SetNodeName(descriptor.nodeName);
    node->SetPosition(descriptor.x, descriptor.y);
    node->SetScale(descriptor.scaleX, descriptor.scaleY);
    node->SetOrientation(descriptor.orientation);
    node->SetVisible(descriptor.visible);
    node->SetColor(descriptor.color);
    node->SetHitTest(descriptor.hitTest);
    node->SetButtons(descriptor.buttons);
    node->SetCaptureOnMouseDown(descriptor.captureOnMouseDown);
    // Alignment and its offsets apply only under a parent, so the root keeps its defaults.
    if (parent != nullptr)
    {
        node->SetParent(parent);
        node->SetAlignment(descriptor.parentHAlign, descriptor.parentVAlign, descriptor.selfHAlign,
                           descriptor.selfVAlign);
        node->SetAlignOffsets(descriptor.parentAlignOffsetX, descriptor.parentAlignOffsetY, descriptor.selfAlignOffsetX,
                              descriptor.selfAlignOffsetY);
    }
    for (const auto& child : descriptor.children)
    {
        Instantiate(node, *child, nodes);
    }
    // Each node is pushed after its children, so the list ends with the root and every node
    // follows its descendants.
    nodes.push_back(std::move(made));
    return node;
}

SceneNode* InstantiateInMode(const SceneLayout& layout, ObjectDatabase& mode)
{
    if (!layout.root)
    {
        return nullptr;
    }
    SceneNodeList nodes;
    SceneNode* root = Instantiate(nullptr, *layout.root, nodes);
    // Helpers (animation controllers) go first, so that they run before the nodes they drive.
    for (auto& node : nodes)
    {
        node->AddHelpersTo(mode);
    }
    // The nodes are added children first and root last.
    for (auto& node : nodes)
    {
        mode.Add(std::move(node));
    }
    return root;
}
