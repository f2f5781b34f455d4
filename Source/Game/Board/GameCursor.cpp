/*
 * Keeps the cursor image in step with the next beat type. Each type maps to a resource name, and
 * the image is looked up again only when that name changes. Draw puts the image's top-left pixel
 * at the floored mouse location, and draws nothing while the cursor is hidden or has no image.
 */
#include "Game/Board/GameCursor.h"

#include <cmath>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Graphics/Image.h"

GameCursor::GameCursor(const ResourceManager* resources) : resources(resources)
{
    // Starts on the None image, so a cursor is drawn before the first beat type arrives if the
    // resources hold that image.
    SetNextBeatType(BeatType::None);
}

const char* GameCursor::ImageName(BeatType type)
{
    switch (type)
    {
    case BeatType::None:
        return "cursor_invalid";
    case BeatType::Plain:
        return "cursor_plain";
    case BeatType::Score:
        return "cursor_score";
    case BeatType::Keyboard:
        return "cursor_star";
    case BeatType::Shoe:
        return "cursor_square";
    case BeatType::Cube:
        return "cursor_circle";
    case BeatType::Glasses:
        return "cursor_heart";
    case BeatType::Guitar:
        return "cursor_diamond";
    default:
        // Any type not listed gives null, which makes SetNextBeatType keep whatever image is
        // current.
        return nullptr;
    }
}

void GameCursor::SetNextBeatType(BeatType type)
{
    const char* name = ImageName(type);
    // An unchanged name skips the resource lookup, so calling this every frame costs only a name
    // comparison.
    if (name == nullptr || Name(name) == imageName)
    {
        return;
    }
    imageName = Name(name);
    // Without resources the name still changes but the image becomes null, and Draw then draws
    // nothing.
    image = resources != nullptr ? resources->GetObject<Graphics::Image>(imageName) : nullptr;
}

void GameCursor::Draw()
{
    if (image == nullptr || !shown)
    {
        return;
    }
    // The images are an arrow whose tip is their top-left pixel, with the symbol beside it.
    Graphics::DrawImage(image, std::floor(location.x), std::floor(location.y), Graphics::DrawParameters::Default(),
                        Graphics::GetDrawingContext().canvas);
}
