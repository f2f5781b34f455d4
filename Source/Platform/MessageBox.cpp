#include "Platform/MessageBox.h"

#include <SDL2/SDL.h>
#include <atomic>
#include <cstdio>

namespace
{
std::atomic<bool> boxesEnabled{true};
}

void SetMessageBoxesEnabled(bool enabled)
{
    boxesEnabled = enabled;
}
bool AreMessageBoxesEnabled()
{
    return boxesEnabled;
}

void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon, void* owner)
{
    // The terminal gets the text too, before the box waits for its answer: a person who started
    // the game from a shell, and a script watching it, read it there.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    if (!boxesEnabled)
        return;
    const Uint32 flags = icon == MessageBoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), static_cast<SDL_Window*>(owner));
}
