/*
 * Picks, for a label, the largest font size up to the player's text size that still fits. Fonts
 * above 100 % are separate resources named after the base font with a "_percent" suffix.
 * FitTextSize tries the sizes in rising order and stops at the first that fails.
 * KeepTextSizeFitted fits once, then attaches a task that fits again whenever the label's text
 * changes. RoomAbove and RoomInside give the height a label may take, measured from local
 * positions.
 */
#include "Game/Comfort/TextSizeFit.h"

#include <algorithm>
#include <memory>

#include "Framework/Name.h"
#include "Framework/ResourceManager.h"
#include "Framework/Task.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Graphics/Font.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
const Name& TextSizeChannel()
{
    static const Name name("text_size");
    return name;
}

// Empty text is 0 high, so it never fails on height. A wrap width below 1 truncates to 0 and is
// measured as one line.
float HeightWith(Graphics::Font& font, const TextSpriteNode& label)
{
    const std::string& text = label.GetText();
    if (text.empty())
        return 0.0f;
    const int width = static_cast<int>(label.GetWrapWidth());
    return static_cast<float>(width > 0 ? font.GetWrappedHeight(text, width) : font.GetLineHeight());
}

bool WidthFits(Graphics::Font& font, const TextSpriteNode& label, float baseWidth)
{
    // A wrapped label breaks its lines at its width; a single line may not outgrow its 100 % width.
    return label.GetWrapWidth() > 0.0f || static_cast<float>(font.GetTextWidth(label.GetText())) <= baseWidth;
}

// Fits its label again whenever the text differs from the one it last fitted.
class TextSizeTask : public Task
{
public:
    TextSizeTask(const ResourceManager& resources, std::string fontName, float room)
        : resources(resources), fontName(std::move(fontName)), room(room)
    {
    }

    // The copy starts unfitted, so it fits its own object on its first update.
    std::unique_ptr<Task> Clone() const override { return std::make_unique<TextSizeTask>(resources, fontName, room); }

    TaskStatus Update(Object* object, float) override
    {
        // On an object that is no text label the task ends.
        auto* label = dynamic_cast<TextSpriteNode*>(object);
        if (label == nullptr)
            return TaskStatus::Done;
        if (!fitted || label->GetText() != fittedText)
        {
            Comfort::FitTextSize(*label, resources, fontName, room, Comfort::Current().textSizePercent);
            fittedText = label->GetText();
            fitted = true;
        }
        return TaskStatus::Running;
    }

private:
    const ResourceManager& resources;
    std::string fontName;
    float room;
    std::string fittedText;
    bool fitted = false;
};
} // namespace

namespace Comfort
{
Graphics::Font* FontAtSize(const ResourceManager& resources, const std::string& fontName, int percent)
{
    // Example: size 125 of "menu" is the resource "menu_125", and 100 is "menu" itself.
    const std::string name = percent == 100 ? fontName : fontName + "_" + std::to_string(percent);
    return resources.GetObject<Graphics::Font>(Name(name));
}

int FitTextSize(TextSpriteNode& label, const ResourceManager& resources, const std::string& fontName, float room,
                int percent)
{
    // Without the base font nothing changes, and 100 is reported.
    Graphics::Font* base = FontAtSize(resources, fontName, 100);
    if (base == nullptr)
        return 100;
    // Measured once with the 100 % font: the width every larger size is held to.
    const float baseWidth = static_cast<float>(base->GetTextWidth(label.GetText()));
    int chosen = 100;
    Graphics::Font* font = base;
    // kTextSizes rises, so the first size that is missing or does not fit ends the search, and no
    // larger size is tried after it. Example: with percent 150, 125 fits and 150 is too tall, so
    // 125 is chosen.
    for (int size : ComfortSettings::kTextSizes)
    {
        if (size <= 100 || size > percent)
            continue;
        Graphics::Font* larger = FontAtSize(resources, fontName, size);
        if (larger == nullptr || HeightWith(*larger, label) > room || !WidthFits(*larger, label, baseWidth))
            break;
        chosen = size;
        font = larger;
    }
    // The font is set only when it differs from the label's current one.
    if (label.GetFont() != font)
        label.SetFont(font);
    return chosen;
}

// Example: a label at y 100, the node below at y 160 and a gap of 8 leave 52.
float RoomAbove(const SceneNode& label, const SceneNode& below, float gap)
{
    return below.GetLocal().y - label.GetLocal().y - gap;
}

// Example: a frame at y 50 and 200 high, a label at y 100 and a gap of 10 leave 140.
float RoomInside(const SceneNode& label, const SceneNode& frame, float gap)
{
    return frame.GetLocal().y + frame.GetLocal().height - label.GetLocal().y - gap;
}

void KeepTextSizeFitted(TextSpriteNode& label, const ResourceManager& resources, const std::string& fontName,
                        float room)
{
    // At 100 % the label keeps its font and gets no task.
    if (Current().textSizePercent == 100)
        return;
    FitTextSize(label, resources, fontName, room, Current().textSizePercent);
    auto task = std::make_unique<TextSizeTask>(resources, fontName, room);
    // The task sits on the "text_size" channel of the label.
    label.SetTask(TextSizeChannel(), std::move(task));
}
} // namespace Comfort
