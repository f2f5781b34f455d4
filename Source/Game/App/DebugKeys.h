#pragma once
// The keys for whoever tests the game, on every screen that leaves them unhandled: F3 shows the
// update and draw rates, F6 throws away every texture (each is made again when next drawn), F7
// and F9 log the texture statistics (F9 one line per texture); with -cheat, F2 switches slow
// motion on and off. F8 is not one of them: it opens the beat editor during a level.
#include "Platform/VirtualKeys.h"

class Application;
class Window;

class DebugKeys
{
public:
    static constexpr int kSlowMotion = VirtualKey::F2;
    static constexpr int kRates = VirtualKey::F3;
    static constexpr int kDropTextures = VirtualKey::F6;
    static constexpr int kTextureSummary = VirtualKey::F7;
    static constexpr int kTextureList = VirtualKey::F9;

    // Both must outlive the keys.
    DebugKeys(Window& window, Application& application) : window(window), application(application) {}

    // True when the key is one of the debug keys, whether or not it could act.
    bool KeyDown(int key);

private:
    void ToggleSlowMotion();

    Window& window;
    Application& application;
};
