/*
 * Registers the resource tags for scene art and layouts, and the node types a layout can name.
 * Every type but sceneref is one table row: its tag, its attributes with defaults or readers, and
 * a function that builds a node from the values read. RegisterSceneNodeTypes registers sceneref
 * first, then wraps each row in a TableNodeFactory.
 */
#include "Scene/SceneRegistration.h"

#include "Audio/SoundList.h"
#include "Base/IAttributeContainer.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/ButtonNode.h"
#include "Scene/CheckBoxNode.h"
#include "Scene/ImageNodeResourceFactory.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneGroupResourceFactory.h"
#include "Scene/SceneLayoutResourceFactory.h"
#include "Scene/SceneRefFactory.h"
#include "Scene/SliderNode.h"
#include "Scene/SpriteAnimationListResourceFactory.h"
#include "Scene/SpriteType.h"
#include "Scene/SpriteTypeResourceFactory.h"
#include "Scene/StaticSpriteNode.h"
#include "Scene/TableNodeFactory.h"
#include "Scene/TextEditNode.h"
#include "Scene/TextNodeResourceFactory.h"
#include "Scene/TextSpriteNode.h"

using Graphics::Font;
using Graphics::Image;
using Graphics::ImageList;

namespace
{
// -1 when absent or empty; the two named keys, else the code of the first character.
NodeValue ReadKeyCode(const IAttributeContainer& attributes, const std::string& attribute)
{
    if (!attributes.HasAttribute(attribute))
    {
        return -1;
    }
    const std::string text = attributes.GetString(attribute);
    // The two names are checked before the first-character rule, which would otherwise read them
    // as their leading letter.
    if (text == "VK_ESCAPE")
    {
        return 27;
    }
    if (text == "VK_RETURN")
    {
        return 13;
    }
    // Casting through unsigned char keeps bytes above 127 in 128–255 instead of negative; "Q"
    // gives 81.
    return text.empty() ? -1 : static_cast<int>(static_cast<unsigned char>(text[0]));
}

// Art kept in an image list is shown by its first frame, as image layers do.
Image* FindImageOrFirstFrame(const NodeValues& values, std::string_view attribute)
{
    const Name& name = values.Get<Name>(attribute);
    // An absent or empty attribute gives null without logging.
    if (name.IsEmpty())
    {
        return nullptr;
    }
    const ResourceManager& resources = ResourceManager::Instance();
    // An image and an image list with the same name resolve to the image.
    Image* image = resources.GetObject<Image>(name);
    if (image == nullptr)
    {
        if (const ImageList* list = resources.GetObject<ImageList>(name))
        {
            image = list->GetImage(0);
        }
    }
    // Neither was found; the node is still built, with a null image, and only the log records it.
    if (image == nullptr)
    {
        LOG("%s: Image \"%s\" not found\n", values.GetLogName(), name.GetText());
    }
    return image;
}

// A text label; styledtextspritenode names its alignment differently and draws styles plain.
NodeTypeRow TextSpriteRow(const char* tag, const char* alignAttribute)
{
    // Absent or unknown alignment words give 0. The lambda keeps the attribute name as a pointer,
    // so both callers pass string literals that live for the whole run.
    return {tag,
            {TextAttribute("text"), NameAttribute("font"), FloatAttribute("width", 0.0f),
             WordAttribute(alignAttribute, {{"center", 1}, {"right", 2}}, 0)},
            [alignAttribute](const NodeValues& v)
            {
                return std::make_unique<TextSpriteNode>(v.GetResource<Font>("font"), v.Get<std::string>("text"),
                                                        v.Get<float>("width"), v.Get<int>(alignAttribute));
            },
            "textspritenode"};
}

// Every node type but sceneref: the attributes its element may carry (besides those every node
// takes) with their defaults, and how a node is made from them.
std::vector<NodeTypeRow> NodeTypeTable()
{
    // The table is built afresh on each call, and its rows are moved into the factories.
    std::vector<NodeTypeRow> table = {
        {"scenenode",
         {FloatAttribute("width", 0.0f), FloatAttribute("height", 0.0f)},
         [](const NodeValues& v)
         {
             auto node = std::make_unique<SceneNode>();
             node->SetSize(v.Get<float>("width"), v.Get<float>("height"));
             return node;
         }},
        {"buttonnode",
         {NameAttribute("images"),
          TextAttribute("text"),
          NameAttribute("font"),
          FloatAttribute("width", 0.0f),
          NameAttribute("sounds"),
          IntAttribute("alphaSensitivity", 25),
          {"keyCode", ReadKeyCode}},
         [](const NodeValues& v)
         {
             return std::make_unique<ButtonNode>(v.GetResource<ImageList>("images"), v.GetResource<Font>("font"),
                                                 v.Get<std::string>("text"), v.Get<float>("width"),
                                                 v.Get<int>("alphaSensitivity"), v.Get<int>("keyCode"),
                                                 v.GetResource<SoundList>("sounds"));
         }},
        {"checkboxnode",
         {NameAttribute("images"), TextAttribute("text"), NameAttribute("font"), FloatAttribute("width", 0.0f),
          NameAttribute("sounds"), IntAttribute("alphaSensitivity", 25)},
         [](const NodeValues& v)
         {
             return std::make_unique<CheckBoxNode>(v.GetResource<ImageList>("images"), v.GetResource<Font>("font"),
                                                   v.Get<std::string>("text"), v.Get<float>("width"),
                                                   v.Get<int>("alphaSensitivity"), v.GetResource<SoundList>("sounds"));
         }},
        {"radiobuttonnode",
         {NameAttribute("images"), TextAttribute("text"), NameAttribute("font"), FloatAttribute("width", 0.0f),
          NameAttribute("sounds"), IntAttribute("alphaSensitivity", 25), NameAttribute("group")},
         [](const NodeValues& v)
         {
             return std::make_unique<RadioButtonNode>(v.GetResource<ImageList>("images"), v.GetResource<Font>("font"),
                                                      v.Get<std::string>("text"), v.Get<float>("width"),
                                                      v.Get<int>("alphaSensitivity"), v.Get<Name>("group"),
                                                      v.GetResource<SoundList>("sounds"));
         }},
        {"staticspritenode",
         {NameAttribute("src")},
         [](const NodeValues& v) { return std::make_unique<StaticSpriteNode>(FindImageOrFirstFrame(v, "src")); }},
        {"texteditnode",
         {NameAttribute("fieldImages"), NameAttribute("cursorImage"), NameAttribute("font"),
          FloatAttribute("width", 0.0f), IntAttribute("maxCharacters", -1), IntAttribute("maxStringWidth", -1)},
         [](const NodeValues& v)
         {
             return std::make_unique<TextEditNode>(v.GetResource<ImageList>("fieldImages"),
                                                   v.GetResource<Image>("cursorImage"), v.GetResource<Font>("font"),
                                                   v.Get<float>("width"), v.Get<int>("maxCharacters"),
                                                   v.Get<int>("maxStringWidth"));
         }},
        TextSpriteRow("textspritenode", "halign"),
        TextSpriteRow("styledtextspritenode", "textJustify"),
        {"animatedspritenode",
         {NameAttribute("spriteType"), OptionalNameAttribute("initialAnimation"),
          BoolAttribute("useSharedAnimationController", false)},
         [](const NodeValues& v)
         {
             auto node = std::make_unique<AnimatedSpriteNode>();
             node->SetSpriteType(v.GetResource<SpriteType>("spriteType"));
             // The optional attribute only starts an animation when the element names one.
             if (v.Has("initialAnimation"))
             {
                 node->PlayAnimation(v.Get<Name>("initialAnimation"), false);
             }
             node->useSharedAnimationController = v.Get<bool>("useSharedAnimationController");
             return node;
         }},
        {"slidernode",
         {NameAttribute("channelImages"), NameAttribute("thumbImages"), FloatAttribute("width", 0.0f),
          FloatAttribute("initialValue", 0.0f), NameAttribute("sounds"), IntAttribute("alphaSensitivity", 25)},
         [](const NodeValues& v)
         {
             return std::make_unique<SliderNode>(v.GetResource<ImageList>("channelImages"),
                                                 v.GetResource<ImageList>("thumbImages"), v.Get<float>("width"),
                                                 v.Get<float>("initialValue"), v.Get<int>("alphaSensitivity"),
                                                 v.GetResource<SoundList>("sounds"));
         }},
    };
    return table;
}
} // namespace

void RegisterSceneResourceFactories(ResourceManager& manager)
{
    // Groups get their own imagelayer and textlayer factory instances for child elements, apart
    // from the top-level ones registered next.
    auto groups = std::make_unique<SceneGroupResourceFactory>();
    groups->RegisterChildType("imagelayer", std::make_unique<ImageNodeResourceFactory>());
    groups->RegisterChildType("textlayer", std::make_unique<TextNodeResourceFactory>());
    manager.RegisterFactory("group", std::move(groups));
    manager.RegisterFactory("imagelayer", std::make_unique<ImageNodeResourceFactory>());
    manager.RegisterFactory("textlayer", std::make_unique<TextNodeResourceFactory>());
    manager.RegisterFactory("spriteanimationlist", std::make_unique<SpriteAnimationListResourceFactory>());
    manager.RegisterFactory("spritetype", std::make_unique<SpriteTypeResourceFactory>(manager));
    manager.RegisterFactory("scenelayout", std::make_unique<SceneLayoutResourceFactory>());
}

void RegisterSceneNodeTypes()
{
    RegisterNodeType("sceneref", std::make_unique<SceneRefFactory>());
    // The returned vector lives until the loop ends, and each row is moved out of it.
    for (NodeTypeRow& row : NodeTypeTable())
    {
        // The tag is copied first because the row is moved in the same call, and argument order is
        // unspecified.
        const std::string tag = row.tag;
        RegisterNodeType(tag, std::make_unique<TableNodeFactory>(std::move(row)));
    }
}
