/*
 * Draws and drives one step marker. The constructor reads the step's beat and loads its pictures.
 * Place puts the marker at its step's x, worked out from the origin and the clock, and runs again
 * on every update. The mouse handlers change only the alpha, and a press also calls the writer
 * with the step. GetBounds, which Contains uses, takes the image's size, or a fallback square,
 * around the location, so a marker without pictures can still be clicked.
 */
#include "Game/Editor/EditBeat.h"

#include <cmath>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Game/Editor/EditGrid.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/TextDrawing.h"

namespace
{
// Without its image the marker still has a place to be clicked.
constexpr float kFallbackSize = 30.0f;

// Draws the image with its centre at (x, y), rounded down to whole units; a missing image draws
// nothing.
void DrawCentred(Graphics::Image* image, float x, float y, const Graphics::DrawParameters& parameters)
{
    if (image == nullptr)
        return;
    Graphics::DrawImage(image, std::floor(x - static_cast<float>(image->GetWidth()) / 2.0f),
                        std::floor(y - static_cast<float>(image->GetHeight()) / 2.0f), parameters,
                        Graphics::GetDrawingContext().canvas);
}
} // namespace

EditBeat::EditBeat(int step, const IBeat* beat, bool accented, const ILocation& origin, const IBeatClock& clock,
                   Writer writer, const ResourceManager* resources)
    : step(step), name("EditStep" + std::to_string(step)), accented(accented), origin(origin), clock(clock),
      writer(std::move(writer))
{
    // Only a RandomBeat leaves a randomizer name. For any other beat or for null the name stays
    // empty, so HasRandomBeat and IsNameShown stay false.
    if (const auto* random = dynamic_cast<const RandomBeat*>(beat))
        randomizerName = random->GetRandomizerName().GetString();
    // Without resources all three pointers stay null: the marker draws nothing but keeps the
    // fallback bounds.
    if (resources != nullptr)
    {
        image = resources->GetObject<Graphics::Image>(Name("edit_rect"));
        questionMark = resources->GetObject<Graphics::Image>(Name("qmark"));
        nameFont = resources->GetObject<Graphics::Font>(Name("Verdana8"));
    }
    // Placed at once so the location is valid before the first update.
    Place();
}

ColorF EditBeat::GetTint() const
{
    // Accented markers are red and the others white; the alpha carries the hover and press state.
    return accented ? ColorF{1.0f, 0.0f, 0.0f, alpha} : ColorF{1.0f, 1.0f, 1.0f, alpha};
}

void EditBeat::Place()
{
    // Recomputed from the origin and the clock, so a location set through SetLocation lasts only
    // until the next update.
    location = {EditStepX(origin.GetLocation().x, step, clock), origin.GetLocation().y};
}

void EditBeat::OnUpdate(float)
{
    Place();
}

Rectf EditBeat::GetBounds() const
{
    const float width = image != nullptr ? static_cast<float>(image->GetWidth()) : kFallbackSize;
    const float height = image != nullptr ? static_cast<float>(image->GetHeight()) : kFallbackSize;
    // Example without an image at location (100, 50): the rectangle starts at (85, 35) and is 30
    // wide and 30 high.
    return {std::floor(location.x - width / 2.0f), std::floor(location.y - height / 2.0f), width, height};
}

void EditBeat::Draw()
{
    Graphics::DrawParameters parameters;
    parameters.imageColor = GetTint();
    DrawCentred(image, location.x, location.y, parameters);
    // The question mark sits kQuestionMarkRise above the centre and is drawn with default
    // parameters, so the marker's tint does not reach it.
    if (HasRandomBeat())
        DrawCentred(questionMark, location.x, location.y - kQuestionMarkRise, Graphics::DrawParameters::Default());
    if (IsNameShown() && nameFont != nullptr)
    {
        Graphics::DrawParameters text;
        text.font = nameFont;
        text.alignH = 1;
        text.alignV = 1;
        Graphics::DrawText(randomizerName, location.x, location.y - kNameRise, text,
                           Graphics::GetDrawingContext().canvas);
    }
}

MessageResult EditBeat::OnMouseEnter()
{
    hovered = true;
    alpha = kHoverAlpha;
    return MessageResult::Handled;
}

MessageResult EditBeat::OnMouseLeave()
{
    hovered = false;
    // Leaving drops below the created alpha of 0.5, so a marker once visited stays dimmer than a
    // fresh one.
    alpha = kLeftAlpha;
    return MessageResult::Handled;
}

MessageResult EditBeat::OnMouseDown(MouseButton, int, int)
{
    alpha = kPressedAlpha;
    // The alpha is set before the writer runs; an empty writer writes nothing.
    if (writer)
        writer(step);
    return MessageResult::Handled;
}

MessageResult EditBeat::OnMouseUp(MouseButton, int, int)
{
    alpha = kHoverAlpha;
    return MessageResult::Handled;
}
