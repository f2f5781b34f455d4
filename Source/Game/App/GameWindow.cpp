#include "Game/App/GameWindow.h"

#include "Audio/MixerSoundManager.h"
#include "Framework/Application.h"

void GameWindow::Update(float step)
{
    MixerSoundManager& sound = MixerSoundManager::Instance();
    if (Application::Exists() && Application::Instance().IsHeadless() && sound.IsSoundEnabled())
        sound.RenderOfflineUpdate();
    Window::Update(step);
}
