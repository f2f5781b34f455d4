/*
 * Checks the table-driven node factories. Each layout tag is registered as a TableNodeFactory
 * whose row lists the attributes it reads. CreateDescriptor turns an element's attributes into
 * NodeValues, and CreateNode builds the node from those values. AttributeCases is the expected
 * table: for each tag, in row order, every attribute with a sample text, the value that text
 * should read, and the value read when the attribute is absent. Read unwraps a descriptor into
 * NodeValues, and Make runs both steps with an empty list of other nodes. The tests cover
 * registration, attribute names and order, typed reading, defaults, word mappings, lookup errors,
 * missing-resource logging, and which node class each tag builds.
 */
#include "Scene/TableNodeFactory.h"

#include "Base/AttributeContainer.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/ButtonNode.h"
#include "Scene/CheckBoxNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneLayoutException.h"
#include "Scene/SceneRefFactory.h"
#include "Scene/SliderNode.h"
#include "Scene/StaticSpriteNode.h"
#include "Scene/TextEditNode.h"
#include "Scene/TextSpriteNode.h"
#include "SceneTestSupport.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <tuple>
#include <typeinfo>
#include <vector>

using SceneTest::SceneFixture;

namespace
{
// One attribute of one tag: the text given in a test, what that reads, and what an element
// without the attribute reads.
struct AttributeCase
{
    const char* tag;
    const char* attribute;
    const char* given;
    // The value NodeValues should hold when the attribute is given as `given`.
    NodeValue read;
    // The value read when the element lacks the attribute. std::monostate stands for no value at
    // all, which Has reports as absent.
    NodeValue absent;
};

// Every attribute of every tag of the table, in the order the tag reads them.
const std::vector<AttributeCase>& AttributeCases()
{
    // The order inside each tag must match the factory row, because one test compares the two
    // lists in order. Sample values: alphaSensitivity defaults to 25. keyCode "q" reads the
    // character code of 'q' and defaults to -1. halign "center" reads 1. textJustify "right" reads
    // 2. maxCharacters and maxStringWidth default to -1.
    static const std::vector<AttributeCase> cases = {
        {"scenenode", "width", "12.5", 12.5f, 0.0f},
        {"scenenode", "height", "7", 7.0f, 0.0f},

        {"buttonnode", "images", "frames", Name("frames"), Name()},
        {"buttonnode", "text", "Go", std::string("Go"), std::string()},
        {"buttonnode", "font", "face", Name("face"), Name()},
        {"buttonnode", "width", "40", 40.0f, 0.0f},
        {"buttonnode", "sounds", "clicks", Name("clicks"), Name()},
        {"buttonnode", "alphaSensitivity", "9", 9, 25},
        {"buttonnode", "keyCode", "q", int('q'), -1},

        {"checkboxnode", "images", "frames", Name("frames"), Name()},
        {"checkboxnode", "text", "Mute", std::string("Mute"), std::string()},
        {"checkboxnode", "font", "face", Name("face"), Name()},
        {"checkboxnode", "width", "30", 30.0f, 0.0f},
        {"checkboxnode", "sounds", "clicks", Name("clicks"), Name()},
        {"checkboxnode", "alphaSensitivity", "0", 0, 25},

        {"radiobuttonnode", "images", "frames", Name("frames"), Name()},
        {"radiobuttonnode", "text", "Easy", std::string("Easy"), std::string()},
        {"radiobuttonnode", "font", "face", Name("face"), Name()},
        {"radiobuttonnode", "width", "20", 20.0f, 0.0f},
        {"radiobuttonnode", "sounds", "clicks", Name("clicks"), Name()},
        {"radiobuttonnode", "alphaSensitivity", "200", 200, 25},
        {"radiobuttonnode", "group", "level", Name("level"), Name()},

        {"staticspritenode", "src", "star", Name("star"), Name()},

        {"texteditnode", "fieldImages", "field", Name("field"), Name()},
        {"texteditnode", "cursorImage", "caret", Name("caret"), Name()},
        {"texteditnode", "font", "face", Name("face"), Name()},
        {"texteditnode", "width", "150", 150.0f, 0.0f},
        {"texteditnode", "maxCharacters", "12", 12, -1},
        {"texteditnode", "maxStringWidth", "140", 140, -1},

        {"textspritenode", "text", "Hello", std::string("Hello"), std::string()},
        {"textspritenode", "font", "face", Name("face"), Name()},
        {"textspritenode", "width", "90", 90.0f, 0.0f},
        {"textspritenode", "halign", "center", 1, 0},

        {"styledtextspritenode", "text", "Hello", std::string("Hello"), std::string()},
        {"styledtextspritenode", "font", "face", Name("face"), Name()},
        {"styledtextspritenode", "width", "90", 90.0f, 0.0f},
        {"styledtextspritenode", "textJustify", "right", 2, 0},

        {"animatedspritenode", "spriteType", "dancer", Name("dancer"), Name()},
        {"animatedspritenode", "initialAnimation", "walk", Name("walk"), std::monostate()},
        {"animatedspritenode", "useSharedAnimationController", "true", true, false},

        {"slidernode", "channelImages", "channel", Name("channel"), Name()},
        {"slidernode", "thumbImages", "thumb", Name("thumb"), Name()},
        {"slidernode", "width", "200", 200.0f, 0.0f},
        {"slidernode", "initialValue", "0.5", 0.5f, 0.0f},
        {"slidernode", "sounds", "clicks", Name("clicks"), Name()},
        {"slidernode", "alphaSensitivity", "3", 3, 25},
    };
    return cases;
}

// Every tag here has entries in AttributeCases, and every one must be registered as a
// TableNodeFactory.
const char* const kTableTags[] = {"scenenode",          "buttonnode",   "checkboxnode",   "radiobuttonnode",
                                  "staticspritenode",   "texteditnode", "textspritenode", "styledtextspritenode",
                                  "animatedspritenode", "slidernode"};

// Builds an attribute container from name/value pairs, in the order they are given.
AttributeContainer Attributes(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    AttributeContainer attributes;
    for (const auto& [name, value] : pairs)
    {
        attributes.SetAttribute(name, value);
    }
    return attributes;
}

class TableNodeFactoryTest : public SceneFixture
{
protected:
    // FindNodeType returns null for an unknown tag. Throwing instead lets the registration test
    // use EXPECT_NO_THROW, and makes other tests fail loudly on a bad tag.
    static TableNodeFactory& Factory(const char* tag)
    {
        auto* factory = dynamic_cast<TableNodeFactory*>(FindNodeType(tag));
        if (factory == nullptr)
        {
            throw std::runtime_error(std::string("no table node type ") + tag);
        }
        return *factory;
    }
    // The descriptor's ownership moves to the returned pointer only once the cast has succeeded.
    // If the cast fails, the original unique_ptr still owns the object and frees it as the throw
    // unwinds. release() comes before the rewrap so that the object is never deleted twice.
    static std::unique_ptr<NodeValues> Read(const char* tag, const AttributeContainer& attributes)
    {
        std::unique_ptr<SceneNodeDescriptor> descriptor = Factory(tag).CreateDescriptor(attributes);
        auto* values = dynamic_cast<NodeValues*>(descriptor.get());
        if (values == nullptr)
        {
            throw std::runtime_error(std::string("no NodeValues from ") + tag);
        }
        descriptor.release();
        return std::unique_ptr<NodeValues>(values);
    }
    std::unique_ptr<SceneNode> Make(const char* tag, const AttributeContainer& attributes)
    {
        // No sibling nodes are offered, so CreateNode works from the values alone.
        SceneNodeList others;
        return Factory(tag).CreateNode(*Read(tag, attributes), others);
    }
};
} // namespace

TEST_F(TableNodeFactoryTest, EveryLayoutTagIsRegistered)
{
    for (const char* tag : kTableTags)
    {
        EXPECT_NO_THROW(Factory(tag)) << tag;
    }
    // "sceneref" has its own factory type rather than a table row.
    EXPECT_NE(dynamic_cast<SceneRefFactory*>(FindNodeType("sceneref")), nullptr);
}

TEST_F(TableNodeFactoryTest, EachTagReadsExactlyTheAttributesListed)
{
    for (const char* tag : kTableTags)
    {
        std::vector<std::string> listed;
        for (const AttributeCase& c : AttributeCases())
        {
            if (std::string(c.tag) == tag)
            {
                listed.emplace_back(c.attribute);
            }
        }
        std::vector<std::string> read;
        // Collects the names in the row's own order, to compare with the order listed in
        // AttributeCases.
        for (const NodeAttribute& attribute : Factory(tag).GetRow().attributes)
        {
            read.push_back(attribute.name);
        }
        EXPECT_EQ(read, listed) << tag;
    }
}

TEST_F(TableNodeFactoryTest, EveryAttributeReadsItsOwnNameAndFallsBackToItsDefault)
{
    for (const AttributeCase& c : AttributeCases())
    {
        SCOPED_TRACE(std::string(c.tag) + " " + c.attribute);
        // With no attributes given, each value reads its default.
        EXPECT_TRUE(Read(c.tag, {})->GetValue(c.attribute) == c.absent);
        EXPECT_TRUE(Read(c.tag, Attributes({{c.attribute, c.given}}))->GetValue(c.attribute) == c.read);
        // An attribute of another spelling is not taken for it.
        const std::string upper = std::string(1, char(std::toupper(c.attribute[0]))) + (c.attribute + 1);
        EXPECT_TRUE(Read(c.tag, Attributes({{upper.c_str(), c.given}}))->GetValue(c.attribute) == c.absent);
    }
}

TEST_F(TableNodeFactoryTest, WordAttributesMapTheirWordsExactly)
{
    // `given` is the attribute written on the element, `text` is its value, and `read` is the
    // attribute asked for afterwards. Known words map to fixed codes: VK_ESCAPE to 27 and
    // VK_RETURN to 13. An empty text keeps the default of -1. Any other text reads its first byte,
    // so "VK_SPACE" gives 'V'. halign matches words with case, so "Center" reads 0. Each text tag
    // reads only its own alignment attribute and ignores the other.
    const struct
    {
        const char* tag;
        const char* given;
        const char* text;
        const char* read;
        int value;
    } cases[] = {
        {"buttonnode", "keyCode", "VK_ESCAPE", "keyCode", 27},
        {"buttonnode", "keyCode", "VK_RETURN", "keyCode", 13},
        {"buttonnode", "keyCode", "", "keyCode", -1},
        {"buttonnode", "keyCode", "VK_SPACE", "keyCode", 'V'},
        {"buttonnode", "keyCode", "\xC3\xA9", "keyCode", 0xC3},
        {"textspritenode", "halign", "right", "halign", 2},
        {"textspritenode", "halign", "left", "halign", 0},
        {"textspritenode", "halign", "Center", "halign", 0},
        {"textspritenode", "textJustify", "center", "halign", 0},
        {"styledtextspritenode", "textJustify", "center", "textJustify", 1},
        {"styledtextspritenode", "halign", "center", "textJustify", 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Read(c.tag, Attributes({{c.given, c.text}}))->Get<int>(c.read), c.value)
            << c.tag << " " << c.given << "=\"" << c.text << "\"";
    }
}

// Text that is not a proper number still reads by the number rules rather than falling back to the
// default. "wide" gives 0.0. "high" gives 0, not the default 25. "12.7" truncates to 12. "0.25x"
// reads its leading 0.25.
TEST_F(TableNodeFactoryTest, TextOfTheWrongTypeReadsByTheNumberRulesNotTheDefault)
{
    EXPECT_EQ(Read("buttonnode", Attributes({{"width", "wide"}}))->Get<float>("width"), 0.0f);
    EXPECT_EQ(Read("buttonnode", Attributes({{"alphaSensitivity", "high"}}))->Get<int>("alphaSensitivity"), 0);
    EXPECT_EQ(Read("texteditnode", Attributes({{"maxCharacters", "12.7"}}))->Get<int>("maxCharacters"), 12);
    EXPECT_EQ(Read("slidernode", Attributes({{"initialValue", "0.25x"}}))->Get<float>("initialValue"), 0.25f);
    // A flag that is neither "true" nor "false" keeps its default.
    EXPECT_FALSE(Read("animatedspritenode", Attributes({{"useSharedAnimationController", "yes"}}))
                     ->Get<bool>("useSharedAnimationController"));
    // An empty optional name is still given.
    EXPECT_TRUE(Read("animatedspritenode", Attributes({{"initialAnimation", ""}}))->Has("initialAnimation"));
    // With the attribute absent altogether, the optional name is not set.
    EXPECT_FALSE(Read("animatedspritenode", {})->Has("initialAnimation"));
}

TEST_F(TableNodeFactoryTest, AskingForAnAttributeOfTheWrongTypeOrNoneIsAnError)
{
    // Nothing is given, so every value holds its default, yet asking with the wrong type still
    // throws. width is a float, font is a name, buttonnode's row has no height, and text is not a
    // Font resource.
    const std::unique_ptr<NodeValues> values = Read("buttonnode", {});
    EXPECT_THROW(values->Get<int>("width"), std::logic_error);
    EXPECT_THROW(values->Get<std::string>("font"), std::logic_error);
    EXPECT_THROW(values->Get<float>("height"), std::logic_error);
    EXPECT_THROW(values->GetResource<Graphics::Font>("text"), std::logic_error);
    try
    {
        values->Get<float>("colour");
        ADD_FAILURE() << "no error";
    }
    catch (const std::logic_error& error)
    {
        // An unknown attribute's message names the tag and the attribute.
        EXPECT_STREQ(error.what(), "buttonnode reads no attribute \"colour\"");
    }
}

TEST_F(TableNodeFactoryTest, UnknownTagsAreNotRegisteredAndStopTheLayout)
{
    // Lookups compare tags exactly, and an empty tag matches nothing.
    EXPECT_EQ(FindNodeType("fancynode"), nullptr);
    EXPECT_EQ(FindNodeType("ButtonNode"), nullptr) << "tags compare exactly";
    EXPECT_EQ(FindNodeType(""), nullptr);
    try
    {
        // A layout that uses an unregistered tag throws SceneLayoutException, naming the layout
        // and the tag.
        Load(R"(<scenelayout name="l"><scenenode><ButtonNode/></scenenode></scenelayout>)");
        ADD_FAILURE() << "loaded";
    }
    catch (const SceneLayoutException& error)
    {
        EXPECT_STREQ(error.what(), "in SceneLayout \"l\": unrecognized node type: \"ButtonNode\"");
    }
}

TEST_F(TableNodeFactoryTest, EveryMissingResourceIsLoggedOnceWithTheTypeAndKind)
{
    // The logged line starts with the tag of the factory that logged it. styledtextspritenode's
    // font line starts with "textspritenode".
    const struct
    {
        const char* tag;
        const char* attribute;
        const char* line;
    } cases[] = {
        {"buttonnode", "images", "buttonnode: ImageList \"absent\" not found"},
        {"buttonnode", "font", "buttonnode: Font \"absent\" not found"},
        {"buttonnode", "sounds", "buttonnode: SoundList \"absent\" not found"},
        {"checkboxnode", "images", "checkboxnode: ImageList \"absent\" not found"},
        {"checkboxnode", "font", "checkboxnode: Font \"absent\" not found"},
        {"checkboxnode", "sounds", "checkboxnode: SoundList \"absent\" not found"},
        {"radiobuttonnode", "images", "radiobuttonnode: ImageList \"absent\" not found"},
        {"radiobuttonnode", "font", "radiobuttonnode: Font \"absent\" not found"},
        {"radiobuttonnode", "sounds", "radiobuttonnode: SoundList \"absent\" not found"},
        {"staticspritenode", "src", "staticspritenode: Image \"absent\" not found"},
        {"texteditnode", "fieldImages", "texteditnode: ImageList \"absent\" not found"},
        {"texteditnode", "cursorImage", "texteditnode: Image \"absent\" not found"},
        {"texteditnode", "font", "texteditnode: Font \"absent\" not found"},
        {"textspritenode", "font", "textspritenode: Font \"absent\" not found"},
        {"styledtextspritenode", "font", "textspritenode: Font \"absent\" not found"},
        {"animatedspritenode", "spriteType", "animatedspritenode: SpriteType \"absent\" not found"},
        {"slidernode", "channelImages", "slidernode: ImageList \"absent\" not found"},
        {"slidernode", "thumbImages", "slidernode: ImageList \"absent\" not found"},
        {"slidernode", "sounds", "slidernode: SoundList \"absent\" not found"},
    };
    for (const auto& c : cases)
    {
        LogCapture log;
        const std::unique_ptr<SceneNode> node = Make(c.tag, Attributes({{c.attribute, "absent"}}));
        EXPECT_NE(node, nullptr) << c.tag;
        // Exactly one "not found" line per node built. The count takes in every resource kind, so
        // a second lookup of any kind would fail it.
        EXPECT_EQ(log.Count(" \"absent\" not found"), 1) << c.tag << " " << c.attribute << "\n" << log.Text();
        // The trailing newline makes the whole line match, prefix to end, not just a piece of it.
        EXPECT_TRUE(log.Contains(std::string(c.line) + "\n")) << c.line << "\n" << log.Text();
    }
    // No name, no lookup and no log line.
    LogCapture log;
    // Every tag with no attributes at all must log nothing.
    for (const char* tag : kTableTags)
    {
        Make(tag, {});
    }
    EXPECT_EQ(log.Text(), "");
}

TEST_F(TableNodeFactoryTest, EachTagBuildsItsNodeFromItsValues)
{
    // A one-frame list named "frames", so that a button's images name resolves to a real list.
    Load(R"(<testlist name="frames"><frame width="10" height="4"/></testlist>)");
    const std::unique_ptr<SceneNode> plain = Make("scenenode", Attributes({{"width", "12"}, {"height", "7"}}));
    const SceneNode& plainNode = *plain;
    // The built node's dynamic type must be exactly SceneNode, not a subclass of it.
    EXPECT_EQ(typeid(plainNode), typeid(SceneNode));
    EXPECT_EQ(plain->GetLocal().width, 12.0f);
    EXPECT_EQ(plain->GetLocal().height, 7.0f);

    const std::unique_ptr<SceneNode> button =
        Make("buttonnode", Attributes({{"images", "frames"}, {"text", "Go"}, {"keyCode", "VK_RETURN"}}));
    auto* buttonNode = dynamic_cast<ButtonNode*>(button.get());
    ASSERT_NE(buttonNode, nullptr);
    EXPECT_EQ(buttonNode->GetText(), "Go");
    // VK_RETURN reads as 13 and reaches the button unchanged.
    EXPECT_EQ(buttonNode->GetKeyCode(), 13);
    EXPECT_EQ(buttonNode->GetImages(), Resource<Graphics::ImageList>("frames"));

    const std::unique_ptr<SceneNode> box = Make("checkboxnode", Attributes({{"text", "Mute"}}));
    ASSERT_NE(dynamic_cast<CheckBoxNode*>(box.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CheckBoxNode&>(*box).GetText(), "Mute");

    const std::unique_ptr<SceneNode> radio = Make("radiobuttonnode", Attributes({{"text", "Hard"}, {"group", "lvl"}}));
    ASSERT_NE(dynamic_cast<RadioButtonNode*>(radio.get()), nullptr);
    EXPECT_EQ(dynamic_cast<RadioButtonNode&>(*radio).GetRadioGroup(), Name("lvl"));
    EXPECT_EQ(dynamic_cast<RadioButtonNode&>(*radio).GetText(), "Hard");

    EXPECT_NE(dynamic_cast<StaticSpriteNode*>(Make("staticspritenode", {}).get()), nullptr);

    const std::unique_ptr<SceneNode> edit = Make("texteditnode", Attributes({{"maxCharacters", "6"}}));
    ASSERT_NE(dynamic_cast<TextEditNode*>(edit.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TextEditNode&>(*edit).GetMaxCharacters(), 6);

    // Both tags build a TextSpriteNode. width becomes the wrap width, and each tag's own alignment
    // attribute maps "right" to 2.
    for (const auto& [tag, align, hAlign] :
         {std::tuple("textspritenode", "halign", 2), std::tuple("styledtextspritenode", "textJustify", 2)})
    {
        const std::unique_ptr<SceneNode> label =
            Make(tag, Attributes({{"text", "Hi"}, {"width", "90"}, {align, "right"}}));
        auto* text = dynamic_cast<TextSpriteNode*>(label.get());
        ASSERT_NE(text, nullptr) << tag;
        EXPECT_EQ(text->GetText(), "Hi") << tag;
        EXPECT_EQ(text->GetWrapWidth(), 90.0f) << tag;
        EXPECT_EQ(text->GetHAlign(), hAlign) << tag;
    }

    const std::unique_ptr<SceneNode> sprite =
        Make("animatedspritenode", Attributes({{"useSharedAnimationController", "true"}}));
    ASSERT_NE(dynamic_cast<AnimatedSpriteNode*>(sprite.get()), nullptr);
    // The flag read from the values is set on the node's public field.
    EXPECT_TRUE(dynamic_cast<AnimatedSpriteNode&>(*sprite).useSharedAnimationController);

    EXPECT_NE(dynamic_cast<SliderNode*>(Make("slidernode", {}).get()), nullptr);
}
