#pragma once
// The game's main window. Losing the foreground pauses the running level, or all sound when no
// level runs; the foreground back resumes what it paused, and only that. A game pad connected or
// disconnected during a level pauses it too. Keys no screen took go to the debug keys, once they
// are installed. The arrow keys move a focus between the controls of every screen but the board.
#include "Framework/Window.h"
#include "Game/App/DebugKeys.h"
#include "Game/Focus/FocusNavigator.h"

class MixerSoundManager;

class GameWindow : public Window
{
public:
    // The sound manager must outlive the window; a headless window renders the sound itself.
    GameWindow(MixerSoundManager& sound, bool headless, std::unique_ptr<INativeWindow> nativeWindow,
               DisplayFactory displayFactory)
        : Window(std::move(nativeWindow), std::move(displayFactory)), sound(sound), headless(headless)
    {
    }

    // Headless runs pull exactly one update's audio before the modes update, so the music clock
    // hears the same frames on every run. Every window lets the sound card apply a new buffer
    // and report its underruns (MixerSoundManager::ServiceOutput).
    void Update(float step) override;
    // Losing the foreground pauses the running level (opening its pause menu), or all sound when
    // no level runs; regaining it closes that menu so the level goes on, and resumes the sound
    // only when this window paused it.
    void OnActivateApplication(bool activated) override;

    // A pad that comes or goes in the middle of a level pauses it (its pause menu opens): the
    // player's hands are off the controls. The player resumes it.
    void OnPadConnection(bool connected) override;

    bool IsSoundPausedForFocus() const { return soundPausedForFocus; }

    void InstallDebugKeys(std::unique_ptr<DebugKeys> keys) { debugKeys = std::move(keys); }
    void OnUnhandledKeyDown(const WindowEvent& event) override;
    bool PreviewKeyDown(ApplicationMode& top, const InputEvent& event) override;
    void OnKey(const WindowEvent& event) override;
    void OnPointer(const WindowEvent& event) override;
    void DrawOverlay() override;

    const FocusNavigator& GetFocus() const { return focus; }

private:
    MixerSoundManager& sound;
    bool headless;
    bool soundPausedForFocus = false;
    std::unique_ptr<DebugKeys> debugKeys;
    FocusNavigator focus{*this};
};
