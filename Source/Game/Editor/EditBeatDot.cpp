/*
 * Shows a placed beat on the editor's row. The dot image is looked up by BeatDot's image name for
 * the colour and type. An icon from SetItem is made only when that pair has an image list. Place
 * and OnUpdate move both the dot and the icon with the step, and Draw draws the centred dot and
 * then the icon.
 */
#include "Game/Editor/EditBeatDot.h"

#include <cmath>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Game/Editor/EditGrid.h"
#include "Game/Effects/SetItem.h"
#include "Game/Play/BeatDot.h"
#include "Graphics/Image.h"

EditBeatDot::EditBeatDot(int step, int color, BeatType type, const ILocation& origin, const IBeatClock& clock,
                         const ResourceManager* resources)
    : step(step), color(type == BeatType::None ? kAnyFloor : color), type(type), origin(origin), clock(clock)
{
    // this->color is the stored colour, already replaced for type None; the parameter color is
    // not, so the two must not be swapped here.
    image = resources != nullptr ? resources->GetObject<Graphics::Image>(Name(BeatDot::ImageName(this->color, type)))
                                 : nullptr;
    // A colour and type without an image list name get no icon; icon then stays null and every
    // later use checks it.
    if (!SetItem::ImageListName(this->color, type).empty())
    {
        icon = std::make_unique<SetItem>(resources, this->color, type);
        icon->CenterRegPoint(false);
        icon->SetColor(IconTint(this->color));
    }
    Place();
}

EditBeatDot::~EditBeatDot() = default;

ColorF EditBeatDot::IconTint(int color)
{
    switch (color)
    {
    case 0:
        return {0.1f, 1.0f, 0.1f, 1.0f};
    case 1:
        return {1.0f, 0.1f, 1.0f, 1.0f};
    case 2:
        return {1.0f, 0.8f, 0.2f, 1.0f};
    case 3:
        return {0.2f, 0.2f, 1.0f, 1.0f};
    default:
        // Any colour outside 0 to 3 gets plain white.
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void EditBeatDot::Place()
{
    location = {EditStepX(origin.GetLocation().x, step, clock), origin.GetLocation().y};
    if (icon)
    {
        // The icon hangs kIconDrop of the dot's height below the centre, e.g. 6 units for a
        // 40-unit image; without an image it sits on the centre.
        const float height = image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
        icon->SetLocation({location.x, location.y + kIconDrop * height});
        icon->SetDepth(kDepth + 0.1f);
    }
}

void EditBeatDot::OnUpdate(float stepSeconds)
{
    // The icon is moved before its own update runs.
    Place();
    if (icon)
        icon->Update(stepSeconds);
}

void EditBeatDot::Draw()
{
    if (image != nullptr)
    {
        const float x = std::floor(location.x - static_cast<float>(image->GetWidth()) / 2.0f);
        const float y = std::floor(location.y - static_cast<float>(image->GetHeight()) / 2.0f);
        Graphics::DrawImage(image, x, y, Graphics::DrawParameters::Default(), Graphics::GetDrawingContext().canvas);
    }
    if (icon)
        icon->Draw();
}
