/*
 * Adds the game's own handling around the framework window: sound servicing each update, pauses on
 * focus loss and pad changes, and the focus navigator. Key and pointer events reach the navigator
 * before the base window handles them, keys neither a screen nor the navigator took fall to the
 * debug keys, and the navigator draws over the top mode.
 */
#include "Game/App/GameWindow.h"

#include "Audio/MixerSoundManager.h"
#include "Game/Play/GameMode.h"

void GameWindow::Update(float step)
{
    if (headless && sound.IsSoundEnabled())
        sound.RenderOfflineUpdate();
    if (sound.IsSoundEnabled())
        sound.ServiceOutput();
    Window::Update(step);
    focus.Update(GetTopMode());
}

void GameWindow::OnActivateApplication(bool activated)
{
    Window::OnActivateApplication(activated);
    if (!activated)
    {
        // Only the top mode counts here: a game mode covered by another screen leaves its level
        // alone, and the sound is paused instead.
        auto* game = dynamic_cast<GameMode*>(GetTopMode());
        if (game != nullptr && game->GetLevel() != nullptr)
            game->PauseForFocusLoss();
        else if (sound.IsSoundEnabled() && !sound.IsOutputPaused())
        {
            sound.PauseOutput();
            soundPausedForFocus = true;
        }
        return;
    }
    // The level paused by the loss goes on; a level the player paused stays paused.
    for (size_t i = GetModeCount(); i-- > 0;)
        if (auto* game = dynamic_cast<GameMode*>(GetMode(i)))
        {
            // The scan runs from the top down and resumes only the highest game mode; i-- > 0 ends
            // after index 0 without the unsigned counter wrapping.
            game->ResumeAfterFocusLoss();
            break;
        }
    // Only sound this window paused comes back.
    if (soundPausedForFocus)
    {
        soundPausedForFocus = false;
        if (sound.IsSoundEnabled())
            sound.ResumeOutput();
    }
}

void GameWindow::OnPadConnection(bool connected)
{
    Window::OnPadConnection(connected);
    auto* game = dynamic_cast<GameMode*>(GetTopMode());
    if (game != nullptr && game->GetLevel() != nullptr)
        game->Pause();
}

void GameWindow::OnUnhandledKeyDown(const WindowEvent& event)
{
    // System keys (Alt with a key, F10) are the window's and the desktop's.
    if (event.systemKey)
        return;
    ApplicationMode* top = GetTopMode();
    // The navigator sees the key first, and a key it uses never reaches the debug keys.
    if (top != nullptr && focus.KeyDown(*top, event.key, event.seconds))
        return;
    if (debugKeys != nullptr)
        debugKeys->KeyDown(event.key);
}

bool GameWindow::PreviewKeyDown(ApplicationMode& top, const InputEvent& event)
{
    return focus.PreviewKeyDown(top, event);
}

void GameWindow::OnKey(const WindowEvent& event)
{
    focus.TrackKey(event.key, event.type == WindowEvent::Type::KeyDown, event.character);
    Window::OnKey(event);
}

void GameWindow::OnPointer(const WindowEvent& event)
{
    // Only moves reach the navigator; clicks go straight to the base window.
    if (event.type == WindowEvent::Type::MouseMove)
        focus.PointerMoved(event.x, event.y);
    Window::OnPointer(event);
}

void GameWindow::DrawOverlay()
{
    focus.Draw(GetTopMode(), GetCanvas());
}
