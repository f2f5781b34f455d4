/*
 * Reads a scene group from XML. It takes the group's attributes from the current start element,
 * then walks the elements inside it with a depth counter. Nested group elements are read by
 * recursion, registered tags become children through their adapters, and unknown tags are skipped
 * along with everything inside them.
 */
#include "Game/Scene/SceneGroupResourceFactory.h"

#include "Base/AttributeContainer.h"
#include "Base/XMLParser.h"

void SceneGroupResourceFactory::RegisterChildType(const std::string& tag,
                                                  std::unique_ptr<SceneGraphFactoryAdapter> adapter)
{
    // Registering a tag again replaces its earlier adapter.
    childTypes[tag] = std::move(adapter);
}

std::unique_ptr<SceneGroup> SceneGroupResourceFactory::Load(const IAttributeContainer&, XMLParser& parser)
{
    return ReadGroup(parser);
}

std::unique_ptr<SceneGroup> SceneGroupResourceFactory::ReadGroup(XMLParser& parser)
{
    const AttributeContainer attributes(parser.Current());
    auto group = std::make_unique<SceneGroup>(Name(attributes.GetString("name")), true);
    group->SetLocation({attributes.GetFloat("x", 0.0f), attributes.GetFloat("y", 0.0f)});
    group->SetRegPoint({attributes.GetFloat("regx", 0.0f), attributes.GetFloat("regy", 0.0f)});
    group->SetScale(attributes.GetFloat("scalex", 1.0f), attributes.GetFloat("scaley", 1.0f));
    group->SetVisible(attributes.GetBool("visible", true));

    // Depth 1 means directly inside this group. Its end element brings depth to 0, and the last
    // Advance leaves the parser past it, which the recursive call above relies on.
    int depth = 1;
    parser.Advance();
    while (!parser.AtEnd() && depth >= 1)
    {
        const XMLParser::Element& element = parser.Current();
        if (element.kind == XMLParser::Element::StartElement)
        {
            if (depth == 1 && element.name == "group")
            {
                group->AddChild(ReadGroup(parser));
                continue; // already on the element after the child group
            }
            if (depth == 1)
            {
                auto found = childTypes.find(element.name);
                if (found != childTypes.end())
                {
                    // The child's inner elements are not read here; the depth increment below
                    // skips them.
                    group->AddChild(found->second->CreateChild(element));
                }
            }
            ++depth;
        }
        else if (element.kind == XMLParser::Element::EndElement)
        {
            --depth;
        }
        parser.Advance();
    }
    return group;
}
