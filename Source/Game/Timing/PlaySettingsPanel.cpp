/*
 * Paints the play settings screen each frame: a dark 800 by 600 backdrop with two rules, then the
 * lines from the owner's callback, one per row.
 */
#include "Game/Timing/PlaySettingsPanel.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/Font.h"
#include "Graphics/TextDrawing.h"

void PlaySettingsPanel::Draw()
{
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    if (canvas == nullptr)
        return;
    Graphics::DrawParameters fill;
    fill.color = {0.04f, 0.0f, 0.1f, 1.0f};
    Graphics::DrawFilledRect(Rectf{0.0f, 0.0f, 800.0f, 600.0f}, fill, canvas);
    fill.color = {0.9f, 0.2f, 0.7f, 1.0f};
    Graphics::DrawFilledRect(Rectf{60.0f, 60.0f, 680.0f, 3.0f}, fill, canvas);
    Graphics::DrawFilledRect(Rectf{60.0f, 537.0f, 680.0f, 3.0f}, fill, canvas);
    // Without a font or a callback, only the backdrop and the rules are drawn.
    if (font == nullptr || !lines)
        return;
    Graphics::DrawParameters text;
    text.font = font;
    float y = kTop;
    for (const std::string& line : lines())
    {
        // Lines that begin with PLAY or CALIBRATING stand out in cyan; rfind at position 0 only
        // tests the prefix. Row n sits at kTop + n * kLineStep, the same place LineRect gives.
        text.color = line.rfind("PLAY", 0) == 0 || line.rfind("CALIBRATING", 0) == 0 ? ColorF{0.3f, 0.95f, 1.0f, 1.0f}
                                                                                     : ColorF{1.0f, 1.0f, 1.0f, 1.0f};
        Graphics::DrawText(line, kLeft, y, text, canvas);
        y += kLineStep;
    }
}
