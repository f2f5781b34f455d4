/*
 * Starts or stops SDL text input, which shows the screen keyboard, but only when SDL video is
 * running and the driver offers one.
 */
#include "Platform/ScreenKeyboard.h"

#include <SDL2/SDL.h>

namespace ScreenKeyboard
{
bool IsAvailable()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

void SetWanted(bool wanted)
{
    if (!IsAvailable())
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
} // namespace ScreenKeyboard
