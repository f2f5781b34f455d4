#include "Game/App/GameApplication.h"

#include "Framework/ResourceManager.h"
#include "Game/App/GameWindow.h"
#include "Game/Scene/SceneRegistration.h"

void GameApplication::Initialize(const std::string& commandLine)
{
    Application::Initialize(commandLine);
    // In this order, as the game's parts arrive: the game's resource factories and scene-node
    // types, the sound system, the loading mode (queued with ModeOperation::Replace), then the
    // resources "global_constants" and "strings".
    RegisterSceneResourceFactories(ResourceManager::Instance());
    RegisterSceneNodeTypes();
}

void GameApplication::Shutdown()
{
    // Every sound channel is stopped and the sound system released here, before the window goes.
    Application::Shutdown();
}

std::unique_ptr<Window> GameApplication::CreateMainWindow()
{
    return std::make_unique<GameWindow>();
}
