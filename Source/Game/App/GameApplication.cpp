#include "Game/App/GameApplication.h"

#include "Framework/ResourceManager.h"
#include "Game/App/GameWindow.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/MessageBoxQueue.h"
#include "Game/Scene/SceneRegistration.h"
#include "Graphics/CDisplay.h"
#include "Graphics/GraphicsResources.h"
#include "Graphics/ImageManager.h"
#include "Platform/SdlNativeWindow.h"

GameApplication::GameApplication() = default;
GameApplication::~GameApplication() = default;

void GameApplication::Initialize(const std::string& commandLine)
{
    Application::Initialize(commandLine);
    ResourceManager& resources = ResourceManager::Instance();

    // The engine's drawing tags, which the engine core below cannot reach.
    images = std::make_unique<Graphics::ImageManager>(*GetFileSystem());
    Graphics::ImageManager::SetDefault(images.get());
    Graphics::RegisterGraphicsFactories(resources, *images);

    // In this order, as the game's parts arrive: the game's resource factories and scene-node
    // types, the sound system, the loading mode (queued with ModeOperation::Replace), then the
    // resources "global_constants" and "strings".
    RegisterLevelResourceFactories(resources);
    RegisterSceneResourceFactories(resources);
    RegisterSceneNodeTypes();
}

void GameApplication::Idle()
{
    // Problems found while loading on another thread are shown here, on the main thread.
    ShowPendingMessageBoxes();
}

void GameApplication::Shutdown()
{
    // Every sound channel is stopped and the sound system released here, before the window goes.
    Application::Shutdown();
    Graphics::ImageManager::SetDefault(nullptr);
    images.reset();
}

std::unique_ptr<Window> GameApplication::CreateMainWindow()
{
    return std::make_unique<GameWindow>(std::make_unique<SdlNativeWindow>(IsHeadless()),
                                        [] { return std::make_unique<Graphics::CDisplay>(); });
}
