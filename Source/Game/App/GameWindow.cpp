#include "Game/App/GameWindow.h"

#include "Audio/MixerSoundManager.h"
#include "Framework/Application.h"
#include "Game/Play/GameMode.h"

void GameWindow::Update(float step)
{
    MixerSoundManager& sound = MixerSoundManager::Instance();
    if (Application::Exists() && Application::Instance().IsHeadless() && sound.IsSoundEnabled())
        sound.RenderOfflineUpdate();
    Window::Update(step);
}

void GameWindow::OnActivateApplication(bool activated)
{
    Window::OnActivateApplication(activated);
    MixerSoundManager& sound = MixerSoundManager::Instance();
    auto* game = dynamic_cast<GameMode*>(GetTopMode());
    if (!activated)
    {
        if (game != nullptr && game->GetLevel() != nullptr)
            game->PauseForFocusLoss();
        else if (sound.IsSoundEnabled())
            sound.PauseOutput();
    }
    else if (sound.IsSoundEnabled())
        sound.ResumeOutput();
}
