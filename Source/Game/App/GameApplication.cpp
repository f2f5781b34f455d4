#include "Game/App/GameApplication.h"

#include <cstdio>

#include "Audio/MixerSoundManager.h"
#include "Audio/MixerSoundResourceFactory.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/MessageBoxQueue.h"
#include "Framework/ResourceManager.h"
#include "Game/App/GameWindow.h"
#include "Game/App/ProfileListeners.h"
#include "Game/App/WonLevelRecording.h"
#include "Game/Board/BoardDisplay.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameMode.h"
#include "Game/Play/LevelChoice.h"
#include "Game/PlayOptions/PlayOptionsMode.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LoadedLevels.h"
#include "Game/Progress/PlayerProfiles.h"
#include "Game/Scene/SceneRegistration.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/GameModeMaker.h"
#include "Game/Screens/LoadingMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Script/ScriptParser.h"
#include "Game/Script/ScriptRunner.h"
#include "Game/Script/WindowScriptHost.h"
#include "Graphics/CDisplay.h"
#include "Graphics/GraphicsResources.h"
#include "Graphics/ImageManager.h"
#include "Platform/MessageBox.h"
#include "Platform/SdlNativeWindow.h"

GameApplication::GameApplication() = default;

GameApplication::~GameApplication()
{
    // The modes use the services below while they end, so the window goes first.
    window.reset();
}

GameServices GameApplication::GetServices()
{
    return GameServices{ResourceManager::Instance(), MixerSoundManager::Instance(), *music, *levels};
}

namespace
{
// A script that cannot be understood is a usage error, like a bad option.
constexpr int kUsageStatus = 2;
} // namespace

void GameApplication::Initialize(const std::string& commandLine)
{
    // A malformed script ends the run before anything is built.
    if (!LoadScriptFile())
        return;
    Application::Initialize(commandLine);
    ResourceManager& resources = ResourceManager::Instance();

    // The engine's drawing tags, which the engine core below cannot reach.
    images = std::make_unique<Graphics::ImageManager>(*GetFileSystem());
    Graphics::RegisterGraphicsFactories(resources, *images);

    // In this order, as the game's parts arrive: the game's resource factories and scene-node
    // types, the sound system, the loading mode (queued with ModeOperation::Replace), then the
    // resources "global_constants" and "strings".
    // The sound manager stays the process's own: the sound tasks of the layouts play through it.
    MixerSoundManager& sound = MixerSoundManager::Instance();
    RegisterSoundFactories(resources, sound, *GetFileSystem());
    levels = std::make_unique<LevelTable>();
    LoadedLevels::UseTable(levels.get());
    RegisterLevelResourceFactories(resources, *levels);
    RegisterSceneResourceFactories(resources);
    RegisterSceneNodeTypes();

    // The volumes come from the current profile, and again after every profile change.
    FollowProfilesWithSound(sound);
    // Without a sound card this throws, naming --headless as the way to play without sound.
    sound.StartSound(IsHeadless() ? MixerSoundManager::Output::Offline : MixerSoundManager::Output::Device);
    soundStarted = true;
    music = std::make_unique<MusicManager>(sound);
    music->Initialise(resources);

    // Every screen that starts a level sets its game mode up the same way.
    SetGameModeMaker([this](const LevelChoice& choice) { return MakeGameMode(choice); });
    resources.Load("global_constants");
    resources.Load("strings");
    resources.MarkTextTableLoaded();

    // --level skips the front end: the level is played at once.
    if (GetLaunchOptions().level)
        QueueFirstLevel();
    else if (GetLaunchOptions().playOptions)
        GetWindow()->QueueModeOperation(std::make_unique<PlayOptionsMode>(&sound,
                                                                          AccountManager::Instance().CurrentDirectory(),
                                                                          [this] { return GetClock().NowSeconds(); }),
                                        ModeOperation::Replace);
    else
        GetWindow()->QueueModeOperation(std::make_unique<LoadingMode>(), ModeOperation::Replace);
    StartScript();
}

bool GameApplication::CheckScreen()
{
    return !scriptUnreadable && Application::CheckScreen();
}

bool GameApplication::LoadScriptFile()
{
    const auto& path = GetLaunchOptions().scriptPath;
    if (!path)
        return true;
    try
    {
        script = std::make_unique<Script>(LoadScript(*path));
        return true;
    }
    catch (const ScriptError& error)
    {
        std::fprintf(stderr, "%s: %s\n", GetProductName().c_str(), error.what());
        LOG("%s\n", error.what());
        SetExitStatus(kUsageStatus);
        scriptUnreadable = true;
        return false;
    }
}

void GameApplication::StartScript()
{
    if (!script)
        return;
    scriptHost = std::make_unique<WindowScriptHost>(
        *GetWindow(), [this] { return GetGameTime(); }, [this](int status) { EndRun(status, 0.0); });
    scriptRunner = std::make_unique<ScriptRunner>(std::move(*script), *scriptHost);
    script.reset();
}

namespace
{
// A headless play that is lost ends the process with this status.
constexpr int kLostStatus = 3;
constexpr int kFailedStatus = 1;
// A normal run shows the end of the play for a moment before the window closes.
constexpr double kSecondsShownAfterTheEnd = 2.0;
} // namespace

void GameApplication::QueueFirstLevel()
{
    const ProgramOptions& options = GetLaunchOptions();
    ResourceManager& resources = ResourceManager::Instance();
    const LoadProblems problems = LoadLevelLists(resources);
    LevelChoice choice;
    try
    {
        choice = ChooseLevel(resources, *options.level, options.difficulty.value_or(0), problems);
    }
    catch (const engine_error& error)
    {
        // The person sees the cause: on standard error in a headless run, else in a message box.
        LOG("%s\n", error.what());
        ShowMessageBox(GetProductName(), error.what(), MessageBoxIcon::Error);
        EndRun(kFailedStatus, 0.0);
        return;
    }
    LOG("Starting level %s\n", choice.name.GetText());
    GetWindow()->QueueModeOperation(MakeGameMode(choice), ModeOperation::Replace);
}

std::unique_ptr<ApplicationMode> GameApplication::MakeGameMode(const LevelChoice& choice)
{
    auto mode = std::make_unique<GameMode>(choice, false, GetServices());
    mode->SetAutoplay(GetLaunchOptions().autoplayMs);
    mode->SetAutoplayKeys(GetLaunchOptions().autoplayKeys);
    mode->SetPlaySettings(PlaySettings::Load(AccountManager::Instance().CurrentDirectory()));
    mode->SetDisplayFactory(
        [](ObjectDatabase& database, SceneNode* board, GameLevel& level)
        { return std::unique_ptr<IBoardDisplay>(std::make_unique<BoardDisplay>(database, board, level)); });
    mode->onLevelEnded = [this, choice](const LevelResult& result)
    {
        RecordWonLevel(choice, result);
        OnLevelEnded(result);
    };
    mode->onStartFailed = [this] { EndRun(kFailedStatus, 0.0); };
    return mode;
}

void GameApplication::OnLevelEnded(const LevelResult& result)
{
    const std::string line = result.ToLine();
    LOG("%s\n", line.c_str());
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    // A script decides itself when the run ends.
    if (scriptRunner)
        return;
    // The results and lose screens take over here once they exist; until then a headless run
    // ends and a player goes back to the main menu.
    if (IsHeadless())
        EndRun(result.won ? 0 : kLostStatus, 0.0);
    else
        menuAtGameTime = GetGameTime() + kSecondsShownAfterTheEnd;
}

void GameApplication::EndRun(int status, double afterSeconds)
{
    SetExitStatus(status);
    closeAtGameTime = GetGameTime() + afterSeconds;
}

void GameApplication::Idle()
{
    // Problems found while loading on another thread are shown here, on the main thread.
    ShowPendingMessageBoxes();
    if (menuAtGameTime >= 0.0 && GetGameTime() >= menuAtGameTime && GetWindow() != nullptr)
    {
        menuAtGameTime = -1.0;
        FadeTo(std::make_unique<MainMenuMode>(), ModeOperation::PopTo);
    }
    if (scriptRunner && closeAtGameTime < 0.0 && GetWindow() != nullptr && GetWindow()->GetNativeWindow().IsCreated())
        scriptRunner->Update();
    if (closeAtGameTime >= 0.0 && GetGameTime() >= closeAtGameTime && GetWindow() != nullptr &&
        GetWindow()->GetNativeWindow().IsCreated())
    {
        closeAtGameTime = -1.0;
        GetWindow()->Destroy();
    }
}

void GameApplication::Shutdown()
{
    // Every sound channel stops and the output closes before the window and its modes go.
    if (soundStarted)
        MixerSoundManager::Instance().ShutdownSound();
    soundStarted = false;
    scriptRunner.reset();
    scriptHost.reset();
    Application::Shutdown();
    // The modes and the resources are gone by now; the levels have left the table.
    music.reset();
    LoadedLevels::UseTable(nullptr);
    levels.reset();
    images.reset();
}

std::unique_ptr<Window> GameApplication::CreateMainWindow()
{
    auto window = std::make_unique<GameWindow>(std::make_unique<SdlNativeWindow>(IsHeadless()),
                                               [] { return std::make_unique<Graphics::CDisplay>(); });
    FollowProfilesWithWindow(*window);
    return window;
}

void GameApplication::LoadPlayerProfiles()
{
    StartPlayerProfiles(GetUserDataDirectory());
}

void GameApplication::ReleasePlayerProfiles()
{
    ::ReleasePlayerProfiles();
}
