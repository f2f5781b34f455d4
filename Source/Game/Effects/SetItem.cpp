/*
 * Builds a beat icon anim from a symbol type and a colour. The type picks a base image list name,
 * the any-floor colour adds a rainbow suffix, and colours 0 to 3 give a tint applied after
 * construction. The resource-based constructor looks the list up by that name and delegates to the
 * constructor that takes frames.
 */
#include "Game/Effects/SetItem.h"

#include "Framework/ResourceManager.h"
#include "Graphics/ImageList.h"

namespace
{
Graphics::ImageList* FindFrames(const ResourceManager* resources, int color, BeatType type)
{
    const std::string name = SetItem::ImageListName(color, type);
    // Types without an icon and missing resources both give no frames.
    if (name.empty() || resources == nullptr)
    {
        return nullptr;
    }
    return resources->GetObject<Graphics::ImageList>(Name(name));
}
} // namespace

SetItem::SetItem(const ResourceManager* resources, int color, BeatType type, float depth)
    : SetItem(color, type, depth, FindFrames(resources, color, type))
{
}

SetItem::SetItem(int color, BeatType type, float depth, Graphics::ImageList* frames)
    : MySimpleAnim(depth, kFrameRate, Name(), ImageListName(color, type).empty() ? nullptr : frames), beatColor(color),
      beatType(type)
{
    // Colour values without a tint skip SetColor.
    if (const std::optional<ColorF> tint = Tint(color))
    {
        SetColor(*tint);
    }
}

std::string SetItem::ImageListName(int color, BeatType type)
{
    const char* base = nullptr;
    switch (type)
    {
    case BeatType::Score:
        base = "set_score";
        break;
    case BeatType::Keyboard:
        base = "set_keyboard";
        break;
    case BeatType::Shoe:
        base = "set_shoe";
        break;
    case BeatType::Cube:
        base = "set_cube";
        break;
    case BeatType::Glasses:
        base = "set_glasses";
        break;
    case BeatType::Guitar:
        base = "set_guitar";
        break;
    // Any other beat type gives the empty name, which the constructors read as no icon.
    default:
        return {};
    }
    std::string name = base;
    if (color == kAnyFloor)
    {
        name += "_rainbow";
    }
    return name;
}

std::optional<ColorF> SetItem::Tint(int color)
{
    switch (color)
    {
    case 0:
        return ColorF(0.1f, 1.0f, 0.1f, 1.0f);
    case 1:
        return ColorF(236.0f / 255.0f, 133.0f / 255.0f, 246.0f / 255.0f, 1.0f);
    case 2:
        return ColorF(1.0f, 0.8f, 0.2f, 1.0f);
    case 3:
        return ColorF(92.0f / 255.0f, 199.0f / 255.0f, 248.0f / 255.0f, 1.0f);
    default:
        return std::nullopt;
    }
}
