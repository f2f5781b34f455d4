#include "Game/App/GameApplication.h"

#include "Audio/MixerSoundManager.h"
#include "Audio/MixerSoundResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Game/App/GameWindow.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/MessageBoxQueue.h"
#include "Game/Music/MusicManager.h"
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
    MixerSoundManager& sound = MixerSoundManager::Instance();
    RegisterSoundFactories(resources, sound, *GetFileSystem());
    RegisterLevelResourceFactories(resources);
    RegisterSceneResourceFactories(resources);
    RegisterSceneNodeTypes();

    // Without a sound card this throws, naming --headless as the way to play without sound.
    sound.StartSound(IsHeadless() ? MixerSoundManager::Output::Offline : MixerSoundManager::Output::Device);
    soundStarted = true;
    MusicManager::Instance().Initialise(resources);

    // The loading mode is queued here once the front end exists; the tuning values and the text
    // table load now, as every screen reads them.
    resources.Load("global_constants");
    resources.Load("strings");
    resources.MarkTextTableLoaded();
}

void GameApplication::Idle()
{
    // Problems found while loading on another thread are shown here, on the main thread.
    ShowPendingMessageBoxes();
}

void GameApplication::Shutdown()
{
    // Every sound channel stops and the output closes before the window and its modes go.
    if (soundStarted)
        MixerSoundManager::Instance().ShutdownSound();
    soundStarted = false;
    Application::Shutdown();
    Graphics::ImageManager::SetDefault(nullptr);
    images.reset();
}

std::unique_ptr<Window> GameApplication::CreateMainWindow()
{
    return std::make_unique<GameWindow>(std::make_unique<SdlNativeWindow>(IsHeadless()),
                                        [] { return std::make_unique<Graphics::CDisplay>(); });
}
