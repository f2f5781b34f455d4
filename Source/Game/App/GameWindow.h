#pragma once
// The game's main window. Losing the foreground pauses the running level, or all sound when no
// level runs, once the game mode exists.
#include "Framework/Window.h"

class GameWindow : public Window
{
public:
    GameWindow() = default;
    GameWindow(std::unique_ptr<INativeWindow> nativeWindow, DisplayFactory displayFactory)
        : Window(std::move(nativeWindow), std::move(displayFactory))
    {
    }

    // Headless runs pull exactly one update's audio before the modes update, so the music clock
    // hears the same frames on every run.
    void Update(float step) override;
    // Losing the foreground pauses the running level, or all sound when no level runs; the
    // sound comes back with the foreground (a paused level waits for the player).
    void OnActivateApplication(bool activated) override;
};
