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
    const Uint32 flags = icon == MessageBoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (boxesEnabled &&
        SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), static_cast<SDL_Window*>(owner)) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}
