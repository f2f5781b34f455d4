/*
 * Maps the debug function keys to window and application actions. KeyDown returns true for each of
 * these keys even when the action is skipped because cheats are off or there is no display.
 */
#include "Game/App/DebugKeys.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/Window.h"

bool DebugKeys::KeyDown(int key)
{
    IDisplayBackend* display = window.GetDisplay();
    switch (key)
    {
    case kSlowMotion:
        if (application.IsCheatEnabled())
            ToggleSlowMotion();
        // The key is consumed even without cheats, so F2 never reaches other handlers.
        return true;
    case kRates:
        window.SetShowingStats(!window.IsShowingStats());
        return true;
    case kDropTextures:
        LOG("Invalidating all textures.\n");
        if (display != nullptr)
            display->InvalidateTextures();
        return true;
    case kTextureSummary:
    case kTextureList:
        if (display != nullptr)
            display->LogTextureStatistics(key == kTextureList);
        return true;
    default:
        return false;
    }
}

void DebugKeys::ToggleSlowMotion()
{
    // Toggles. From slow motion, the normal rate comes back. Otherwise 2 updates a second of 0.04
    // s each advance the game 0.08 s per real second.
    if (application.IsSlowMotion())
        application.ResetUpdateRate();
    else
    {
        // Two updates a second, each advancing 0.04 s.
        application.SetUpdateRate(2.0f);
        application.SetUpdateStep(0.04f);
    }
}
