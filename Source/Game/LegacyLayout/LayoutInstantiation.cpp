/*
 * Turns each entry of a layout into one scene object. An EntryReader wraps an entry together with
 * the resource manager. It reads attributes with defaults and looks up named resources, logging
 * the ones that are not loaded. MakeObject picks the kind of object by tag and passes it the
 * attributes that kind uses. Instantiate then sets the name, position, layer and visibility that
 * every object shares, and hands the object to the database. It keeps only the handles of the
 * kinds that MakeObject marks as registered.
 */
#include "Game/LegacyLayout/LayoutInstantiation.h"

#include <memory>
#include <string>

#include "Audio/SoundList.h"
#include "Base/Log.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Game/LegacyLayout/BrushObjects.h"
#include "Game/LegacyLayout/ImageSpriteObject.h"
#include "Game/LegacyLayout/Layout.h"
#include "Game/LegacyLayout/LayoutColor.h"
#include "Game/LegacyLayout/LegacyControls.h"
#include "Game/LegacyLayout/ListObject.h"
#include "Game/LegacyLayout/ScrollBarObject.h"
#include "Game/LegacyLayout/TextSpriteObject.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

namespace
{
// Used when an entry gives no alphaSensitivity attribute.
constexpr int kDefaultAlphaSensitivity = 25;

// Holds references only, so it must not outlive the entry or the manager. Instantiate makes one
// per entry on the stack.
struct EntryReader
{
    const Layout::Entry& entry;
    const ResourceManager& resources;

    const IAttributeContainer& Attributes() const { return entry.attributes; }
    std::string Text(const char* name) const { return entry.attributes.GetString(name); }
    int Int(const char* name, int fallback) const { return entry.attributes.GetInt(name, fallback); }
    // Sizes, positions and layers read 0 when the attribute is absent.
    float Float(const char* name) const { return entry.attributes.GetFloat(name, 0.0f); }
    // A missing or malformed colour becomes LayoutColorOr's opaque black.
    ColorF Color(const char* name) const { return LayoutColorOr(Text(name)); }

    // A name that is given but not loaded is logged with the tag and the kind, and yields null.
    template <typename T> T* Resource(const char* attribute, const char* kind) const
    {
        const Name name(Text(attribute));
        if (name.IsEmpty())
            return nullptr;
        T* found = resources.GetObject<T>(name);
        if (found == nullptr)
            LOG("%s: %s \"%s\" not found\n", entry.tag.c_str(), kind, name.GetText());
        return found;
    }
    Graphics::ImageList* List(const char* attribute) const
    {
        return Resource<Graphics::ImageList>(attribute, "ImageList");
    }
    Graphics::Font* Font() const { return Resource<Graphics::Font>("font", "Font"); }
    SoundList* Sounds() const { return Resource<SoundList>("sounds", "SoundList"); }
    int AlphaSensitivity() const { return Int("alphaSensitivity", kDefaultAlphaSensitivity); }
};

int ParseKeyCode(const EntryReader& reader)
{
    // -1 stands for no key. An attribute that is present but empty also gives -1.
    if (!reader.Attributes().HasAttribute("keyCode"))
        return -1;
    const std::string text = reader.Text("keyCode");
    if (text == "VK_ESCAPE")
        return 27;
    if (text == "VK_RETURN")
        return 13;
    // Otherwise the key is the code of the first character, so "P" gives 80. The cast through
    // unsigned char keeps codes above 127 from turning negative.
    return text.empty() ? -1 : static_cast<unsigned char>(text[0]);
}

int ParseHAlign(const std::string& text)
{
    if (text == "center")
        return 1;
    // Any other text, including an absent attribute, aligns left (0); ParseVAlign falls back to
    // top in the same way.
    return text == "right" ? 2 : 0;
}

int ParseVAlign(const std::string& text)
{
    if (text == "middle")
        return 1;
    return text == "bottom" ? 2 : 0;
}

// An "Image" of that name, else frame 0 of the "ImageList" of that name.
Graphics::Image* FindSpriteImage(const EntryReader& reader)
{
    const Name name(reader.Text("src"));
    if (name.IsEmpty())
        return nullptr;
    const ResourceManager& resources = reader.resources;
    // An Image of the name wins over an ImageList of the same name.
    if (Graphics::Image* image = resources.GetObject<Graphics::Image>(name))
        return image;
    // An empty list falls through to the log, just like a missing one. This log names the entry's
    // place, where Resource names its tag.
    if (Graphics::ImageList* list = resources.GetObject<Graphics::ImageList>(name); list && list->GetCount() > 0)
        return list->GetImage(0);
    LOG("%s: imagesprite \"%s\" has no image \"%s\"\n", reader.entry.place.c_str(), reader.Text("name").c_str(),
        name.GetText());
    return nullptr;
}

// The object of the entry's tag, or null for a tag that makes none. registered is set for the
// kinds whose handles are handed back.
std::unique_ptr<SceneNode> MakeObject(const EntryReader& r, bool& registered)
{
    const std::string& tag = r.entry.tag;
    const float width = r.Float("width");
    const float height = r.Float("height");
    // The flag is cleared first, so the caller reads false for every tag that does not set it,
    // unknown tags included.
    registered = false;
    if (tag == "button")
    {
        // Buttons, check boxes and radio buttons are given a width but no height. Their colour is
        // set after construction.
        auto button = std::make_unique<ButtonObject>(r.List("images"), r.Font(), r.Text("text"), width,
                                                     r.AlphaSensitivity(), ParseKeyCode(r), r.Sounds());
        button->SetColor(r.Color("color"));
        return button;
    }
    if (tag == "checkbox")
    {
        auto box = std::make_unique<CheckBoxObject>(r.List("images"), r.Font(), r.Text("text"), width,
                                                    r.AlphaSensitivity(), r.Sounds());
        box->SetColor(r.Color("color"));
        return box;
    }
    if (tag == "radiobutton")
    {
        auto radio = std::make_unique<RadioButtonObject>(r.List("images"), r.Font(), r.Text("text"), width,
                                                         r.AlphaSensitivity(), Name(r.Text("group")), r.Sounds());
        radio->SetColor(r.Color("color"));
        return radio;
    }
    // Sliders and scroll bars get no colour. The scroll bar is sized by height, where the other
    // controls take a width.
    if (tag == "slider")
        return std::make_unique<SliderObject>(r.List("channelImages"), r.List("thumbImages"), width, 0.0f,
                                              r.AlphaSensitivity(), r.Sounds());
    if (tag == "scrollbar")
        return std::make_unique<ScrollBarObject>(r.List("channelImages"), r.List("thumbImages"),
                                                 r.List("upArrowImages"), r.List("downArrowImages"), height);
    if (tag == "list")
    {
        // Lists, text fields and backgrounds are the only kinds marked registered.
        registered = true;
        auto list = std::make_unique<ListObject>(r.List("images"), r.Font(), r.Color("textColor"),
                                                 r.Color("selectedTextColor"));
        // Lists and both brushes are sized from width and height after they are built.
        list->SetSize(width, height);
        return list;
    }
    if (tag == "textedit")
    {
        registered = true;
        auto field =
            std::make_unique<TextEditObject>(r.List("fieldImages"), r.Resource<Graphics::Image>("cursorImage", "Image"),
                                             r.Font(), width, r.Int("maxCharacters", -1), r.Int("maxStringWidth", -1));
        field->SetColor(r.Color("color"));
        return field;
    }
    if (tag == "textsprite")
    {
        auto text = std::make_unique<TextSpriteObject>(r.Font(), r.Text("text"), width, ParseHAlign(r.Text("halign")),
                                                       ParseVAlign(r.Text("valign")));
        text->SetColor(r.Color("color"));
        return text;
    }
    if (tag == "imagesprite")
    {
        auto sprite = std::make_unique<ImageSpriteObject>(FindSpriteImage(r), ParseHAlign(r.Text("halign")),
                                                          ParseVAlign(r.Text("valign")));
        // Without a colour the image keeps its own; a given one tints it.
        if (r.Attributes().HasAttribute("color"))
            sprite->SetColor(r.Color("color"));
        return sprite;
    }
    if (tag == "ninebrush")
    {
        auto brush = std::make_unique<NineBrushObject>(r.List("images"));
        brush->SetSize(width, height);
        return brush;
    }
    if (tag == "threebrush")
    {
        auto brush = std::make_unique<ThreeBrushObject>(r.List("images"));
        brush->SetSize(width, height);
        return brush;
    }
    if (tag == "background")
    {
        registered = true;
        // A background takes its size from its first frame, so the entry's width and height are
        // not applied.
        return std::make_unique<BackgroundObject>(r.List("images"));
    }
    // Any other tag makes nothing, and Instantiate skips the entry without logging it.
    return nullptr;
}
} // namespace

std::vector<int> Instantiate(const ResourceManager& resources, const Layout& layout, float baseDepth,
                             ObjectDatabase& database)
{
    std::vector<int> registeredHandles;
    for (const Layout::Entry& entry : layout.GetEntries())
    {
        const EntryReader reader{entry, resources};
        bool registered = false;
        std::unique_ptr<SceneNode> object = MakeObject(reader, registered);
        if (object == nullptr)
            continue;
        // The shared attributes are applied to every kind alike, after the kind-specific
        // construction.
        object->SetName(Name(reader.Text("name")));
        object->SetPosition(reader.Float("x"), reader.Float("y"));
        // For example, layer 3 instantiated at base depth 100 sits at depth 103.
        object->SetLayer(reader.Float("layer") + baseDepth);
        object->SetVisible(entry.attributes.GetBool("visible", true));
        // The database takes ownership here. The handle it returns is only meaningful in this
        // database.
        const int handle = database.Add(std::move(object));
        if (registered)
            registeredHandles.push_back(handle);
    }
    return registeredHandles;
}
