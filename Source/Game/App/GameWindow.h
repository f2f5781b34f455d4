#pragma once
// The game's main window. Losing the foreground pauses the running level, or all sound when no
// level runs, once those exist.
#include "Framework/Window.h"

class GameWindow : public Window
{
public:
    GameWindow() = default;
    GameWindow(std::unique_ptr<INativeWindow> nativeWindow, DisplayFactory displayFactory)
        : Window(std::move(nativeWindow), std::move(displayFactory))
    {
    }
};
