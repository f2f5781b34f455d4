#pragma once
// What the scene tests share: a mode of their own that records the messages its controls
// broadcast, resources made from small XML texts (plain images, image lists and a block font made
// here), and the node types registered as the game registers them.
#include "Base/ElementWalk.h"
#include "Base/MemoryStream.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/SceneRegistration.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SceneTest
{

// A mode that remembers every message broadcast in it, as "sender name:message name".
class RecordingMode : public ObjectDatabase
{
public:
    std::vector<std::string> messages;

    void HandleMessage(const ObjectMessage& message) override
    {
        if (message.name == Name("Add") || message.name == Name("Remove") || message.name == Name("ControlEnter") ||
            message.name == Name("ControlLeave"))
        {
            return;
        }
        Object* sender = GetObject(message.sender);
        messages.push_back(std::string(sender != nullptr ? sender->GetName().GetText() : "?") + ":" +
                           message.name.GetText());
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(messages);
        return taken;
    }
};

// Pixels 0xAARRGGBB; columns left of transparentLeft have alpha 0.
inline std::unique_ptr<Graphics::Image> MakeImage(int width, int height, uint32_t argb, int transparentLeft = 0)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < transparentLeft && x < width; ++x)
        {
            pixels[static_cast<size_t>(y * width + x)] = argb & 0x00FFFFFFu;
        }
    }
    return std::make_unique<Graphics::Image>(width, height, std::move(pixels), true);
}

inline std::unique_ptr<Graphics::Image> ImageFrom(const IAttributeContainer& attributes)
{
    const uint32_t argb = static_cast<uint32_t>(std::stoul(attributes.GetString("argb", "ffffffff"), nullptr, 16));
    return MakeImage(attributes.GetInt("width", 1), attributes.GetInt("height", 1), argb,
                     attributes.GetInt("transparentLeft", 0));
}

// <testimage name width height argb transparentLeft/>
class TestImageFactory : public ResourceFactory<Graphics::Image>
{
public:
    std::unique_ptr<Graphics::Image> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return ImageFrom(attributes);
    }
};

// <testlist name> <frame width height argb transparentLeft/> ... </testlist>
class TestListFactory : public ResourceFactory<Graphics::ImageList>
{
public:
    std::unique_ptr<Graphics::ImageList> Load(const IAttributeContainer&, XMLParser& parser) override
    {
        auto list = std::make_unique<Graphics::ImageList>();
        WalkElement(parser,
                    [&](const XMLParser::Element& element, int)
                    {
                        if (element.name == "frame")
                            list->Add(ImageFrom(element));
                    });
        return list;
    }
};

// Capitals, digits and a little punctuation, 5 x 7 cells drawn at twice the size; lower case is
// drawn as capitals and unknown characters as a box. Advance 12, line height 16.
class BlockFont : public Graphics::Font
{
public:
    static constexpr int kScale = 2;
    static constexpr int kAdvance = 12;
    static constexpr int kLineHeight = 16;

    BlockFont();
    void GetGlyph(char32_t character, Graphics::GlyphInfo& glyph) override;
    int GetLineHeight() override { return kLineHeight; }
    int GetAdvance(char32_t, char32_t) override { return kAdvance; }

private:
    std::unique_ptr<Graphics::Image> atlas;
    std::map<char32_t, int> cellOf;
};

class TestFontFactory : public ResourceFactory<Graphics::Font>
{
public:
    std::unique_ptr<Graphics::Font> Load(const IAttributeContainer&, XMLParser&) override
    {
        return std::make_unique<BlockFont>();
    }
};

// A fresh mode over a fresh resource manager with the test tags and the scene
// tags, and the node types registered.
class SceneFixture : public ::testing::Test
{
protected:
    RecordingMode mode;

    void SetUp() override;
    void TearDown() override;

    // Loads resources from a text; the text is wrapped in <resources>.
    void Load(const std::string& body, const std::string& fileName = "test");
    // The layout's tree added to the mode, laid out.
    SceneNode* Instantiate(const char* layoutName);
    template <typename T> T* Resource(const char* name) { return ResourceManager::Instance().GetObject<T>(Name(name)); }
    // Relayout and an update of the mode, as a scene mode does once per frame.
    void Step(SceneNode* root, float seconds = 0.02f);
};

} // namespace SceneTest
