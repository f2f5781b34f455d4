/*
 * Reads a group element and its nested groups recursively into a template tree, passing elements
 * of registered tags to their adapters.
 */
#include "Scene/SceneGroupResourceFactory.h"

#include "Base/AttributeContainer.h"
#include "Base/ElementWalk.h"

void SceneGroupResourceFactory::RegisterChildType(const std::string& tag,
                                                  std::unique_ptr<SceneGraphFactoryAdapter> adapter)
{
    childTypes[tag] = std::move(adapter);
}

std::unique_ptr<SceneGroup> SceneGroupResourceFactory::Load(const IAttributeContainer&, XMLParser& parser)
{
    return ReadGroup(parser);
}

std::unique_ptr<SceneGroup> SceneGroupResourceFactory::ReadGroup(XMLParser& parser)
{
    const AttributeContainer attributes(parser.Current());
    // Groups read here are templates, so they own and later free their children.
    auto group = std::make_unique<SceneGroup>(Name(attributes.GetString("name")), true);
    group->SetLocation({attributes.GetFloat("x", 0.0f), attributes.GetFloat("y", 0.0f)});
    group->SetRegPoint({attributes.GetFloat("regx", 0.0f), attributes.GetFloat("regy", 0.0f)});
    group->SetScale(attributes.GetFloat("scalex", 1.0f), attributes.GetFloat("scaley", 1.0f));
    group->SetVisible(attributes.GetBool("visible", true));

    WalkElement(parser,
                [&](const XMLParser::Element& element, int depth)
                {
                    // Only direct children of the group element are looked at; anything deeper
                    // belongs to a child already handled or is stepped over.
                    if (depth != 1)
                        return ElementRead::StartTagOnly;
                    if (element.name == "group")
                    {
                        // The nested group reads its own element through, so the walk resumes
                        // after its end tag.
                        group->AddChild(ReadGroup(parser));
                        return ElementRead::Whole;
                    }
                    auto found = childTypes.find(element.name);
                    if (found != childTypes.end())
                        group->AddChild(found->second->CreateChild(element));
                    return ElementRead::StartTagOnly;
                });
    return group;
}
