#pragma once
// A parsed scene layout: one tree of node descriptions, each with its type's factory and
// descriptor and the attributes every node shares. Screens instantiate a layout, as often as they
// like, into live scene nodes.
#include "Base/Geometry.h"
#include "Framework/Name.h"
#include "Scene/SceneNodeFactory.h"

#include <memory>
#include <string>
#include <vector>

class IAttributeContainer;
class ObjectDatabase;
class XMLParser;

class SceneLayout
{
public:
    struct LayoutDescriptor
    {
        virtual ~LayoutDescriptor() = default;

        SceneNodeFactory* factory = nullptr; // not owned
        std::unique_ptr<SceneNodeDescriptor> typeDescriptor;
        std::vector<std::unique_ptr<LayoutDescriptor>> children; // document order

        Name name;
        Name nodeName;
        float x = 0.0f;
        float y = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float orientation = 0.0f; // radians
        bool visible = true;
        ColorF color{1.0f, 1.0f, 1.0f, 1.0f};
        bool hitTest = false;
        int buttons = 1;
        bool captureOnMouseDown = false;
        int parentHAlign = 0;
        int parentVAlign = 0;
        int selfHAlign = 0;
        int selfVAlign = 0;
        float parentAlignOffsetX = 0.0f;
        float parentAlignOffsetY = 0.0f;
        float selfAlignOffsetX = 0.0f;
        float selfAlignOffsetY = 0.0f;
    };

    virtual ~SceneLayout() = default;

    std::unique_ptr<LayoutDescriptor> root;

    // Reads a "scenelayout" element; the parser is on its start tag and is left on the element
    // after its end tag. Throws SceneLayoutException naming the layout.
    static std::unique_ptr<SceneLayout> Parse(const IAttributeContainer& attributes, XMLParser& parser);

    // The attribute texts of the common node attributes.
    static ColorF ParseColor(const std::string& text);
    static int ParseButtons(const std::string& text);
    static int ParseHAlign(const std::string& text);
    static int ParseVAlign(const std::string& text);
    // Builds the descriptor of one node element of a registered type (the common attributes and
    // the type's own), without its children.
    static std::unique_ptr<LayoutDescriptor> BuildDescriptor(SceneNodeFactory& factory,
                                                             const IAttributeContainer& attributes);
};

// Builds the node tree of a descriptor under parent (or without one) and returns its root; every
// node made is appended to `nodes`, each before its parent, the root last.
SceneNode* Instantiate(SceneNode* parent, const SceneLayout::LayoutDescriptor& descriptor, SceneNodeList& nodes);
// Instantiates the layout without a parent, adds the nodes' helpers (animation controllers) and
// then every new node to the mode's database, children before their parent, and returns the root.
SceneNode* InstantiateInMode(const SceneLayout& layout, ObjectDatabase& mode);
