/*
 * Switches the window to the game's own arrow pointer, using the "CursorArrow" image with its hot
 * spot at 0, 0.
 */
#include "Game/Screens/MenuCursor.h"

#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Play/GameServices.h"
#include "Graphics/Image.h"

void UseMenuCursor(const GameServices& services)
{
    if (services.window == nullptr)
        return;
    Window& window = *services.window;
    window.SetUseSystemCursor(false);
    auto* arrow = services.resources.GetObject<Graphics::Image>(Name("CursorArrow"));
    window.SetCursor(CursorShape::Arrow, arrow, 0, 0);
}
