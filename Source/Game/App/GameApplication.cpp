#include "Game/App/GameApplication.h"

#include <tuple>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "Audio/MixerSoundManager.h"
#include "Audio/MixerSoundResourceFactory.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/MessageBoxQueue.h"
#include "Framework/ResourceManager.h"
#include "Game/Accounts/AccountScreens.h"
#include "Game/App/DroppedFile.h"
#include "Game/App/GameWindow.h"
#include "Game/App/LevelPlaylist.h"
#include "Game/App/LuminanceGridFile.h"
#include "Game/App/MotionTraceFile.h"
#include "Game/App/ProfileListeners.h"
#include "Game/App/TrophyHooks.h"
#include "Game/Board/BoardDisplay.h"
#include "Game/Editor/EditMode.h"
#include "Game/Editor/EditorEntry.h"
#include "Game/Effects/EffectsContext.h"
#include "Game/LegacyLayout/LayoutResourceFactory.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Menus/MenuScreens.h"
#include "Game/Music/MusicManager.h"
#include "Game/MyMusic/ChartFiles.h"
#include "Game/MyMusic/ModuleLevelLoader.h"
#include "Game/MyMusic/MyMusic.h"
#include "Game/Play/GameMode.h"
#include "Game/Play/LevelChoice.h"
#include "Game/PlayOptions/PlayOptionsMode.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Progress/LoadedLevels.h"
#include "Game/Progress/PlayerProfiles.h"
#include "Game/Replay/ReplayShelf.h"
#include "Game/Replay/ReplayText.h"
#include "Game/Results/GameHandOffs.h"
#include "Game/Results/Tip.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/GameModeMaker.h"
#include "Game/Screens/LoadingMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Game/Screens/StartupLoading.h"
#include "Game/Script/Monkey.h"
#include "Game/Script/ScriptParser.h"
#include "Game/Script/ScriptRunner.h"
#include "Game/Script/WindowScriptHost.h"
#include "Game/Selection/ChooseFreeLevelMode.h"
#include "Game/Selection/ChooseStageMode.h"
#include "Game/Selection/SelectionScreens.h"
#include "Game/Trophies/TrophyKeeper.h"
#include "Game/Trophies/TrophyMode.h"
#include "Game/Trophies/TrophyResourceFactories.h"
#include "Game/Tutorial/TutorialFlow.h"
#include "Game/Tutorial/TutorialResources.h"
#include "Graphics/CDisplay.h"
#include "Graphics/GraphicsResources.h"
#include "Graphics/ImageManager.h"
#include "Platform/MessageBox.h"
#include "Platform/ResidentMemory.h"
#include "Platform/SdlNativeWindow.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneRegistration.h"

GameApplication::GameApplication() : accounts(std::make_unique<AccountManager>()) {}

GameApplication::~GameApplication()
{
    // The modes use the services below while they end, so the window goes first.
    window.reset();
}

GameServices GameApplication::GetServices()
{
    return GameServices{*resources, *sounds,   *music, *levels,      *accounts,
                        *progress,  *trophies, this,   window.get(), myMusic.get()};
}

namespace
{
// A script that cannot be understood is a usage error, like a bad option.
constexpr int kUsageStatus = 2;
constexpr int kFailedStatus = 1;
} // namespace

void GameApplication::Initialize(const std::string& commandLine)
{
    // A malformed script or replay ends the run before anything is built.
    if (!LoadScriptFile() || !LoadReplayFile() || !LoadSongFile())
        return;
    Application::Initialize(commandLine);
    // The emitters draw from stream 2, apart from the play's own stream.
    constexpr int kEmitterStream = 2;
    Effects::UseEmitterRandom(&GetRandomNumberStream(kEmitterStream));
    // The engine made its resource manager while it started; the game's services take it from here.
    this->resources = &ResourceManager::Instance();
    ResourceManager& resources = *this->resources;

    // The engine's drawing tags, which the engine core below cannot reach.
    images = std::make_unique<Graphics::ImageManager>(*GetFileSystem());
    Graphics::RegisterGraphicsFactories(resources, *images);

    // In this order, as the game's parts arrive: the game's resource factories and scene-node
    // types, the sound system, the loading mode (queued with ModeOperation::Replace), then the
    // resources "global_constants" and "strings".
    // The sound manager stays the process's own: the sound tasks of the layouts play through it.
    MixerSoundManager& sound = *sounds;
    RegisterSoundFactories(resources, sound, *GetFiles());
    levels = std::make_unique<LevelTable>();
    loadedLevels = std::make_unique<LoadedLevels>(*levels);
    progress = std::make_unique<LevelProgress>(*accounts, *loadedLevels,
                                               [] { return static_cast<int64_t>(std::time(nullptr)); });
    trophies = std::make_unique<TrophyKeeper>(resources, *accounts);
    RegisterTutorialResourceFactory(resources, *levels);
    RegisterLevelResourceFactories(
        resources, *levels, [&resources](const Name& tutorial) { return FirstItemBeatLineOf(resources, tutorial); });
    RegisterTrophyResourceFactories(resources);
    moduleLevels = std::make_unique<ModuleLevelLoader>(resources, sound, GetUserDataDirectory());
    myMusic = std::make_unique<MyMusic>(GetUserDataDirectory(MyMusic::kFolderName), *moduleLevels);
    RegisterScreen(ScreenNames::kTrophies,
                   [this](MainMenuMode*) { return std::make_unique<TrophyMode>(GetServices()); });
    RegisterSceneResourceFactories(resources);
    RegisterLegacyLayoutFactory(resources);
    RegisterSceneNodeTypes();
    resources.RegisterFactory(TipResourceFactory::kTag, std::make_unique<TipResourceFactory>());

    // The volumes come from the current profile, and again after every profile change.
    FollowProfilesWithSound(*accounts, sound);
    // The comfort settings too: the effects and texts made from now on follow them.
    FollowProfilesWithComfort(*accounts);
    // Without a sound card this throws, naming --headless as the way to play without sound.
    sound.StartSound(IsHeadless() ? MixerSoundManager::Output::Offline : MixerSoundManager::Output::Device);
    soundStarted = true;
    music = std::make_unique<MusicManager>(sound);
    music->SetInputClock([this] { return GetClock().NowSeconds(); });
    motionTrace = MotionTraceFile::FromEnvironment(*this, *window);
    // Both watch the shown frames: the grid, when asked for, takes the place of the motion trace.
    luminanceGrid = LuminanceGridFile::FromEnvironment(*this, *window);
    music->Initialise(resources);

    // Every screen that starts a level sets its game mode up the same way.
    SetGameModeMaker([this](const LevelChoice& choice) { return MakeGameMode(choice, false); });
    SetWatchModeMaker(
        [this](const LevelChoice& choice, std::shared_ptr<const Replay> play) -> std::unique_ptr<ApplicationMode>
        {
            if (play)
                return MakeGameMode(choice, true, std::move(play));
            // The run's last play of the level, else the last its profile kept.
            const int difficulty = choice.playKind == GameLevel::FreePlay ? choice.selector : 0;
            std::shared_ptr<const Replay> played = lastPlay;
            if (played && (played->level != choice.name.GetString() || played->difficulty != difficulty))
                played = nullptr;
            if (const std::string profile = accounts->CurrentDirectory(); !played && !profile.empty())
                played = ReplayShelf(profile).Last(choice.name.GetString(), difficulty);
            return played ? MakeGameMode(choice, true, played) : nullptr;
        });
    // The screens the menus open, from libraries above the front end.
    RegisterAccountScreens(GetServices());
    RegisterMenuScreens(GetServices());
    RegisterScreen(ScreenNames::kCityTour,
                   [this](MainMenuMode*) { return std::make_unique<ChooseStageMode>(GetServices(), false); });
    RegisterScreen(ScreenNames::kFreePlay,
                   [this](MainMenuMode*) { return std::make_unique<ChooseFreeLevelMode>(GetServices(), false); });
    RegisterScreen(ScreenNames::kPlayOptions, [this](MainMenuMode*) { return MakePlayOptions(); });
    resources.Load("global_constants");
    resources.Load("strings");
    resources.MarkTextTableLoaded();

    // The editor leaves for the main menu, through the loading screen when nothing loaded it yet.
    EditMode::SetMenuMaker(
        [this]() -> std::unique_ptr<ApplicationMode>
        {
            if (this->resources->GetObject<SceneLayout>(Name(kMenuAndTitleLayout)) == nullptr)
                return std::make_unique<LoadingMode>(GetServices());
            return std::make_unique<MainMenuMode>(GetServices());
        });
    // Its "Levels" leaves for the stage map in edit mode, where a podium opens the editor again.
    // An editor opened by --edit came without the loading screen: what the selection screens
    // draw and play is loaded here instead, as the editor's own groups stay in use.
    EditMode::SetLevelSelectMaker(
        [this]() -> std::unique_ptr<ApplicationMode>
        {
            LoadMissingStartupGroups(*this->resources);
            return std::make_unique<ChooseStageMode>(GetServices(), true);
        });
    SetEditorMaker(
        [this](Name level, int difficulty) -> std::unique_ptr<ApplicationMode>
        {
            try
            {
                return MakeEditorMode(ChooseLevel(*this->resources, level.GetString(), difficulty), GetServices());
            }
            catch (const engine_error& error)
            {
                LOG("%s\n", error.what());
                return nullptr;
            }
        });
    // --play-all and --level skip the front end: the levels are played at once; --edit opens the
    // editor on the level.
    if (GetLaunchOptions().playAllRounds)
        QueuePlaylist();
    else if (GetLaunchOptions().editLevel)
        QueueEditor();
    else if (GetLaunchOptions().level)
        QueueFirstLevel();
    else if (GetLaunchOptions().songPath)
        QueueSong();
    else if (GetLaunchOptions().playOptions)
        window->QueueModeOperation(MakePlayOptions(), ModeOperation::Replace);
    else
        window->QueueModeOperation(std::make_unique<LoadingMode>(GetServices()), ModeOperation::Replace);
    StartScript();
    StartMonkey();
}

std::unique_ptr<ApplicationMode> GameApplication::MakePlayOptions()
{
    return std::make_unique<PlayOptionsMode>(*resources, window.get(), sounds, accounts->CurrentDirectory(),
                                             [this] { return GetClock().NowSeconds(); });
}

bool GameApplication::CheckScreen()
{
    return !scriptUnreadable && !replayUnreadable && !songUnreadable && Application::CheckScreen();
}

bool GameApplication::RefuseToStart(const std::string& why, int status, bool& unreadable)
{
    std::fprintf(stderr, "%s: %s\n", GetProductName().c_str(), why.c_str());
    LOG("%s\n", why.c_str());
    SetExitStatus(status);
    unreadable = true;
    return false;
}

bool GameApplication::LoadReplayFile()
{
    const auto& path = GetLaunchOptions().replayPath;
    if (!path)
        return true;
    try
    {
        // Read before the program enters its data folder: a relative path is the caller's.
        auto loaded = std::make_shared<Replay>(LoadReplay(*path));
        ProgramOptions options = GetLaunchOptions();
        options.level = loaded->level;
        options.difficulty = loaded->difficulty;
        options.seed = loaded->seed;
        SetLaunchOptions(options);
        replay = std::move(loaded);
        return true;
    }
    catch (const ReplayError& error)
    {
        return RefuseToStart(error.what(), kFailedStatus, replayUnreadable);
    }
}

bool GameApplication::LoadSongFile()
{
    // --edit names a level, or a module whose generated line opens as a draft.
    const auto& edited = GetLaunchOptions().editLevel;
    std::error_code error;
    const bool editsSong = edited && std::filesystem::is_regular_file(*edited, error);
    const auto& path = editsSong ? edited : GetLaunchOptions().songPath;
    if (!path)
        return true;
    try
    {
        // Read before the program enters its data folder: a relative path is the caller's.
        songBytes = SongFile::Read(*path);
        return true;
    }
    catch (const SongFileError& error)
    {
        return RefuseToStart(error.what(), kFailedStatus, songUnreadable);
    }
}

Replay GameApplication::RecordingOf(const GameMode& mode, const LevelResult& result) const
{
    Replay recorded;
    recorded.gameVersion = GetVersion();
    recorded.level = mode.GetChoice().name.GetString();
    recorded.difficulty = mode.GetChoice().playKind == GameLevel::FreePlay ? mode.GetChoice().selector : 0;
    recorded.seed = GetSeed();
    recorded.beatRandom = mode.GetStartBeatRandom();
    recorded.playRandom = mode.GetStartPlayRandom();
    recorded.audioOffsetMs = mode.GetPlaySettings().audioOffsetMs;
    recorded.keys = mode.GetPlaySettings().keys;
    recorded.padFloors = PadFloorSetWord(mode.GetPlaySettings().padFloors);
    recorded.identity = mode.GetLevelIdentity();
    recorded.score = result.score;
    recorded.inputs = mode.GetRecordedInputs();
    return recorded;
}

bool GameApplication::SaveRecording(const Replay& recorded)
{
    const std::string path = ResolveStartPath(*GetLaunchOptions().recordPath);
    try
    {
        SaveReplay(path, recorded);
        LOG("Recorded the play in %s\n", path.c_str());
        return true;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s: the replay could not be written: %s\n", GetProductName().c_str(), error.what());
        LOG("The replay could not be written: %s\n", error.what());
        return false;
    }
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
        return RefuseToStart(error.what(), kUsageStatus, scriptUnreadable);
    }
}

void GameApplication::StartScript()
{
    if (!script)
        return;
    scriptHost = std::make_unique<WindowScriptHost>(
        *window, [this] { return GetGameTime(); }, [this](int status) { EndRun(status, 0.0); },
        [this] { return FocusedControl(); });
    scriptRunner = std::make_unique<ScriptRunner>(std::move(*script), *scriptHost);
    script.reset();
}

std::string GameApplication::FocusedControl() const
{
    const auto* game = dynamic_cast<const GameWindow*>(window.get());
    if (game == nullptr || !game->GetFocus().IsRingShown())
        return {};
    return game->GetFocus().GetFocusName();
}

void GameApplication::StartMonkey()
{
    const ProgramOptions& options = GetLaunchOptions();
    if (!options.monkeySeconds)
        return;
    scriptHost = std::make_unique<WindowScriptHost>(
        *window, [this] { return GetGameTime(); }, [this](int status) { EndRun(status, 0.0); },
        [this] { return FocusedControl(); });
    MonkeyOptions walk;
    walk.seconds = *options.monkeySeconds;
    walk.seed = options.seed ? *options.seed : std::random_device()();
    walk.cheats = IsCheatEnabled();
    walk.logPath = GetUserDataDirectory("LOG.TXT");
    // Loading and a running level take no clicks by right: the one waits for its files, the other
    // for the song. The play settings have no controls either: they take keys and taps.
    const auto busy = [](ApplicationMode& mode)
    {
        return dynamic_cast<LoadingMode*>(&mode) != nullptr || dynamic_cast<GameMode*>(&mode) != nullptr ||
               dynamic_cast<PlayOptionsMode*>(&mode) != nullptr;
    };
    const auto print = [](const std::string& line)
    {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    monkey = std::make_unique<Monkey>(walk, *scriptHost, busy, print);
}

namespace
{
// A headless play that is lost ends the process with this status.
constexpr int kLostStatus = 3;
// A few updates: enough for the screen queued at the end of a play to open.
constexpr double kResultsOpenSeconds = 0.1;
} // namespace

void GameApplication::QueueFirstLevel()
{
    const ProgramOptions& options = GetLaunchOptions();
    const LoadProblems problems = LoadLevelLists(*resources);
    LevelChoice choice;
    try
    {
        choice = ChooseLevel(*resources, *options.level, options.difficulty.value_or(0), problems);
    }
    catch (const engine_error& error)
    {
        // The person sees the cause: on standard error in a headless run, else in a message box.
        LOG("%s\n", error.what());
        ShowMessageBox(GetProductName(), error.what(), MessageBoxIcon::Error);
        EndRun(kFailedStatus, 0.0);
        return;
    }
    if (!TakePracticeOptions(choice))
        return;
    LOG("Starting level %s\n", choice.name.GetText());
    // Played directly: no intro, and never the tutorial in its place.
    window->QueueModeOperation(MakeGameMode(choice, true, replay), ModeOperation::Replace);
}

bool GameApplication::TakePracticeOptions(LevelChoice& choice)
{
    const ProgramOptions& options = GetLaunchOptions();
    if (!options.practiceSpeed)
        return true;
    PracticePlan plan;
    plan.speedPercent = *options.practiceSpeed;
    if (options.practiceBars)
        std::tie(plan.firstBar, plan.lastBar) = *options.practiceBars;
    plan.loops = options.practiceLoops.value_or(IsHeadless() ? 1 : 0);
    std::string problem = plan.Problem();
    if (problem.empty() && choice.playKind == GameLevel::Tutorial)
        problem = "a lesson is not practised: its script leads it";
    if (!problem.empty())
    {
        const std::string message = "--practice: " + problem;
        LOG("%s\n", message.c_str());
        ShowMessageBox(GetProductName(), message, MessageBoxIcon::Error);
        EndRun(kUsageStatus, 0.0);
        return false;
    }
    choice.practice = plan;
    return true;
}

void GameApplication::QueueSong()
{
    const ProgramOptions& options = GetLaunchOptions();
    // The free-play songs lend the generated levels their rules.
    for (const std::string& problem : LoadLevelLists(*resources))
        LOG("%s\n", problem.c_str());
    LevelChoice choice;
    try
    {
        if (options.chartOutDirectory)
        {
            const ModuleLevels made = ModuleLevelLoader::Make(*options.songPath, songBytes, *resources);
            for (const std::string& written : WriteChartFiles(made, *options.chartOutDirectory))
                std::printf("wrote %s\n", written.c_str());
            std::fflush(stdout);
            EndRun(0, 0.0);
            return;
        }
        const std::string level = moduleLevels->Load(*options.songPath, std::move(songBytes)).level;
        choice = ChooseLevel(*resources, level, options.difficulty.value_or(0));
    }
    catch (const std::runtime_error& error)
    {
        LOG("%s\n", error.what());
        ShowMessageBox(GetProductName(), error.what(), MessageBoxIcon::Error);
        EndRun(kFailedStatus, 0.0);
        return;
    }
    if (!TakePracticeOptions(choice))
        return;
    LOG("Starting level %s\n", choice.name.GetText());
    window->QueueModeOperation(MakeGameMode(choice, true), ModeOperation::Replace);
}

namespace
{
// One line that long runs are judged by: what the process holds at a mark, and when.
void ReportResidentMemory(const std::string& when, double gameTime)
{
    const double megabytes = static_cast<double>(Kestrum::GetResidentKilobytes()) / 1024.0;
    LOG("memory %s: resident %.1f MB at game time %.0f s\n", when.c_str(), megabytes, gameTime);
    std::printf("memory %s: resident %.1f MB at game time %.0f s\n", when.c_str(), megabytes, gameTime);
    std::fflush(stdout);
}
} // namespace

void GameApplication::QueuePlaylist()
{
    const LoadProblems problems = LoadLevelLists(*resources);
    for (const std::string& problem : problems)
        LOG("%s\n", problem.c_str());
    playlist = std::make_unique<LevelPlaylist>(LevelPlaylist::EveryLevel(*levels), *GetLaunchOptions().playAllRounds);
    if (playlist->IsEmpty())
    {
        const std::string message = WithLoadProblems("There are no levels to play.", problems);
        LOG("%s\n", message.c_str());
        ShowMessageBox(GetProductName(), message, MessageBoxIcon::Error);
        EndRun(kFailedStatus, 0.0);
        return;
    }
    LOG("Playing %zu levels, %d round(s)\n", playlist->GetLevelCount(), playlist->GetRounds());
    // Before anything of a level is loaded: what the program itself holds.
    ReportResidentMemory("start", GetGameTime());
    window->QueueModeOperation(MakeGameMode(playlist->GetCurrent(), true), ModeOperation::Replace);
}

void GameApplication::PlayNextOfPlaylist(const LevelResult& result)
{
    playlistAllWon = playlistAllWon && result.won;
    const int round = playlist->GetRound();
    const bool more = playlist->Advance();
    // Each round ends with a figure, so a run of one round shows what its levels left behind.
    if (!more || playlist->IsFirstOfRound())
        ReportResidentMemory("after round " + std::to_string(round), GetGameTime());
    if (!more)
    {
        playlistEnded = true;
        EndRun(playlistAllWon ? 0 : kLostStatus, 0.0);
        return;
    }
    const LevelChoice& next = playlist->GetCurrent();
    LOG("Starting level %s\n", next.name.GetText());
    // The results of the level before and its game mode go: the stack holds one play at a time.
    window->QueueModeOperation(MakeGameMode(next, true), ModeOperation::PopTo);
}

void GameApplication::QueueEditor()
{
    const ProgramOptions& options = GetLaunchOptions();
    const LoadProblems problems = LoadLevelLists(*resources);
    // The fonts and controls every screen shares.
    resources->Load("resources");
    LevelChoice choice;
    try
    {
        // A module's path: its levels are charted (or a saved line taken) and the line opens.
        const std::string level =
            songBytes.empty() ? *options.editLevel : moduleLevels->Load(*options.editLevel, std::move(songBytes)).level;
        choice = ChooseLevel(*resources, level, options.difficulty.value_or(0), problems);
    }
    catch (const std::runtime_error& error)
    {
        LOG("%s\n", error.what());
        ShowMessageBox(GetProductName(), error.what(), MessageBoxIcon::Error);
        EndRun(kFailedStatus, 0.0);
        return;
    }
    window->QueueModeOperation(MakeEditorMode(choice, GetServices()), ModeOperation::Replace);
}

std::unique_ptr<ApplicationMode> GameApplication::MakeGameMode(const LevelChoice& chosen, bool skipIntro,
                                                               std::shared_ptr<const Replay> played)
{
    LevelChoice choice = chosen;
    // The city behind the board is the player's current stage's.
    if (const int current = progress->CurrentStage(); current >= 1 && current <= 7)
        choice.stage = current;
    auto mode = std::make_unique<GameMode>(choice, skipIntro, GetServices());
    ConnectGameScreens(*mode);
    // A replay plays by itself.
    mode->SetAutoplay(played ? std::nullopt : GetLaunchOptions().autoplayMs);
    mode->SetAutoplayKeys(GetLaunchOptions().autoplayKeys);
    mode->SetAutoplayPad(GetLaunchOptions().autoplayPad);
    mode->SetCheatKeys(IsCheatEnabled());
    PlaySettings settings = PlaySettings::Load(accounts->CurrentDirectory());
    if (played)
    {
        // Judged as it was played: with the player's offset, keys and pad buttons of that play.
        settings.audioOffsetMs = played->audioOffsetMs;
        settings.keys = played->keys;
        settings.padFloors = PadFloorSetFromWord(played->padFloors).value_or(PadFloorSet::FaceButtons);
        mode->SetReplay(played, played == replay ? *GetLaunchOptions().replayPath : "the watched play");
    }
    // Every play keeps its inputs, to be watched again; a tutorial's script is no play of its own,
    // and a practice is no play to keep.
    const bool kept = !played && choice.playKind != GameLevel::Tutorial && !choice.practice;
    mode->SetRecording(kept);
    mode->SetPlaySettings(settings);
    mode->SetDisplayFactory(
        [this, marks = settings.colourBlindMarks](ObjectDatabase& database, SceneNode* board, GameLevel& level)
        {
            return std::unique_ptr<IBoardDisplay>(
                std::make_unique<BoardDisplay>(*resources, *sounds, database, board, level, marks));
        });
    // A replay or a practice wins no trophies.
    if (!played && !choice.practice)
        HangTrophiesOn(*mode);
    GameMode* game = mode.get();
    mode->levelEnded.connect(
        [this, game](const LevelResult& result)
        {
            // The win is recorded before anything else sees the end; the results go on top, and a
            // story level's results announce "LevelWon" to the trophies as they open.
            if (game->IsRecording())
            {
                auto recorded = std::make_shared<Replay>(RecordingOf(*game, result));
                if (GetLaunchOptions().recordPath && !SaveRecording(*recorded))
                    recordingFailed = true;
                if (const std::string profile = accounts->CurrentDirectory(); !profile.empty())
                    ReplayShelf(profile).Keep(*recorded);
                lastPlay = std::move(recorded);
            }
            PushLevelEndScreen(*game, result, *progress);
            OnLevelEnded(result);
        });
    mode->startFailed.connect([this] { EndRun(kFailedStatus, 0.0); });
    if (choice.playKind == GameLevel::Tutorial)
        AttachTutorialScript(*mode, GetServices(),
                             {[this](Name level) { StartStoryLevel(level); }, [this]
                              { FadeTo(std::make_unique<MainMenuMode>(GetServices()), ModeOperation::Replace); }});
    mode->editRequested.connect(
        [this, choice]
        {
            if (auto editor = MakeEditorMode(choice, GetServices()))
                window->QueueModeOperation(std::move(editor), ModeOperation::Replace);
        });
    return mode;
}

void GameApplication::StartStoryLevel(const Name& level)
{
    try
    {
        const LevelChoice choice = ChooseLevel(*resources, level.GetString(), 0);
        // The tutorial's screens go; the story level opens with its intro.
        window->QueueModeOperation(MakeGameMode(choice, false), ModeOperation::PopTo);
    }
    catch (const engine_error& error)
    {
        LOG("%s\n", error.what());
        FadeTo(std::make_unique<MainMenuMode>(GetServices()), ModeOperation::Replace);
    }
}

void GameApplication::OnLevelEnded(const LevelResult& result)
{
    const std::string line = result.ToLine();
    LOG("%s\n", line.c_str());
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (playlist)
    {
        PlayNextOfPlaylist(result);
        return;
    }
    // A script or the monkey decides itself when the run ends, and a player leaves the results
    // screen.
    if (scriptRunner || monkey || !IsHeadless())
        return;
    // The results open first, so a won story level's trophies are recorded before the end.
    EndRun(recordingFailed ? kFailedStatus : result.won ? 0 : kLostStatus, kResultsOpenSeconds);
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
    if (scriptRunner && closeAtGameTime < 0.0 && window != nullptr && window->GetNativeWindow().IsCreated())
        scriptRunner->Update();
    if (monkey && closeAtGameTime < 0.0 && window != nullptr && window->GetNativeWindow().IsCreated())
        monkey->Update();
    if (closeAtGameTime >= 0.0 && GetGameTime() >= closeAtGameTime && window != nullptr &&
        window->GetNativeWindow().IsCreated())
    {
        closeAtGameTime = -1.0;
        window->Destroy();
    }
}

void GameApplication::Shutdown()
{
    // A play-all run cut short by --quit-after still says where its memory ended.
    if (playlist && !playlistEnded)
        ReportResidentMemory("end", GetGameTime());
    // Every sound channel stops and the output closes before the window and its modes go.
    if (soundStarted)
        sounds->ShutdownSound();
    soundStarted = false;
    // A walk cut short by the game's own end: a quit, or the stack gone.
    if (monkey)
        monkey->OnGameEnding();
    monkey.reset();
    scriptRunner.reset();
    scriptHost.reset();
    luminanceGrid.reset();
    motionTrace.reset();
    Application::Shutdown();
    Effects::UseEmitterRandom(nullptr);
    // The modes and the resources are gone by now; the levels have left the table.
    music.reset();
    trophies.reset();
    loadedLevels.reset();
    levels.reset();
    images.reset();
}

std::unique_ptr<Window> GameApplication::CreateMainWindow()
{
    // The window is made while the engine starts, before the game's services: the sound manager
    // is taken here first.
    sounds = &MixerSoundManager::Instance();
    auto window = std::make_unique<GameWindow>(*sounds, IsHeadless(), std::make_unique<SdlNativeWindow>(IsHeadless()),
                                               [] { return std::make_unique<Graphics::CDisplay>(); });
    window->InstallDebugKeys(std::make_unique<DebugKeys>(*window, *this));
    window->SetFileDropHandler(
        [this](const std::string& path)
        {
            // Nothing takes a file before the game has started.
            if (myMusic)
                OpenDroppedFile(GetServices(), path);
        });
    FollowProfilesWithWindow(*accounts, *window);
    return window;
}

void GameApplication::LoadPlayerProfiles()
{
    StartPlayerProfiles(*accounts, GetUserDataDirectory());
}

void GameApplication::ReleasePlayerProfiles()
{
    // Nothing is written: the stores save as they change.
    if (trophies)
        trophies->Release();
    progress.reset();
    accounts->Release();
}
