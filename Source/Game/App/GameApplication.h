#pragma once
// The game's application: the engine's start-up and shut-down plus the game's own services and
// its first mode. It is where the long-lived services are made, and it hands them to the screens.
#include <memory>
#include <string>

#include "Framework/Application.h"
#include "Game/Play/GameServices.h"

namespace Graphics
{
class ImageManager;
}

class AccountManager;
class LevelProgress;
class LevelTable;
class LoadedLevels;
class MixerSoundManager;
class MusicManager;
class ResourceManager;
class TrophyKeeper;
class Monkey;
class ScriptRunner;
class WindowScriptHost;

class GameApplication : public Application
{
public:
    GameApplication();
    ~GameApplication() override;

    void Initialize(const std::string& commandLine) override;
    // False when the --script file could not be read: the run ends before it starts.
    bool CheckScreen() override;
    void Idle() override;
    void Shutdown() override;
    std::unique_ptr<Window> CreateMainWindow() override;
    void LoadPlayerProfiles() override;
    void ReleasePlayerProfiles() override;

    // Valid from Initialize until Shutdown.
    GameServices GetServices();
    // Made with the application, so the profiles can load before the main window.
    AccountManager& GetAccounts() { return *accounts; }

private:
    // The level of --level: its game mode is the first mode.
    void QueueFirstLevel();
    // --play-all: every level back to back in this process.
    void QueuePlaylist();
    void PlayNextOfPlaylist(const struct LevelResult& result);
    // The play settings and offset calibration of the current profile.
    std::unique_ptr<class ApplicationMode> MakePlayOptions();
    // A file the run needs cannot be read: says why, marks it, and ends the run with the status;
    // false.
    bool RefuseToStart(const std::string& why, int status, bool& unreadable);
    // --song: reads the module before the run starts; false (after saying why) when it cannot.
    bool LoadSongFile();
    // --practice and its options on the chosen level; false (after saying why) when they cannot be.
    bool TakePracticeOptions(struct LevelChoice& choice);
    // --song: charts the module and plays it, or with --chart-out writes its levels and ends.
    void QueueSong();
    // The level of --edit: the beat editor on its line is the first mode.
    void QueueEditor();
    // A game mode on the level, set up for this run (board, autoplayer, the screens around it).
    // played: a replay to play instead of the player (--replay, or a play watched again).
    std::unique_ptr<class ApplicationMode> MakeGameMode(const struct LevelChoice& choice, bool skipIntro,
                                                        std::shared_ptr<const struct Replay> played = nullptr);
    // The story level after a tutorial; the main menu when it cannot be found.
    void StartStoryLevel(const class Name& level);
    // After the play: the result line, the exit status and, a moment later, the end of the run.
    void OnLevelEnded(const struct LevelResult& result);
    void EndRun(int status, double afterSeconds);
    // Reads the --script file; false (after saying why) when it is missing or malformed.
    bool LoadScriptFile();
    // --replay: reads the file and plays its level with its seed; false when it cannot be read.
    bool LoadReplayFile();
    // The replay of a play that has just ended.
    struct Replay RecordingOf(const class GameMode& mode, const struct LevelResult& result) const;
    // --record: writes the play's replay; false (logged and on standard error) when it cannot.
    bool SaveRecording(const struct Replay& recorded);
    void StartScript();
    // The control the keys' focus rests on while its ring shows; "" when none.
    std::string FocusedControl() const;
    // --monkey: the random walk from the first screen.
    void StartMonkey();

    // The engine's process-wide managers, which the engine's own parts reach as well.
    ResourceManager* resources = nullptr;
    MixerSoundManager* sounds = nullptr;
    std::unique_ptr<Graphics::ImageManager> images;
    std::unique_ptr<AccountManager> accounts;
    std::unique_ptr<LevelTable> levels;
    std::unique_ptr<LoadedLevels> loadedLevels;
    std::unique_ptr<LevelProgress> progress;
    std::unique_ptr<TrophyKeeper> trophies;
    std::unique_ptr<MusicManager> music;
    std::unique_ptr<class MotionTraceFile> motionTrace;
    std::unique_ptr<class LuminanceGridFile> luminanceGrid;
    bool soundStarted = false;
    bool scriptUnreadable = false;
    bool replayUnreadable = false;
    bool songUnreadable = false;
    // The module of --song, read before the run starts.
    std::string songBytes;
    std::unique_ptr<class ModuleLevelLoader> moduleLevels;
    std::unique_ptr<class MyMusic> myMusic;
    bool recordingFailed = false;
    std::shared_ptr<const struct Replay> replay;
    // The last play of the run, for watching it again.
    std::shared_ptr<const struct Replay> lastPlay;
    std::unique_ptr<struct Script> script;
    std::unique_ptr<WindowScriptHost> scriptHost;
    std::unique_ptr<ScriptRunner> scriptRunner;
    std::unique_ptr<Monkey> monkey;
    std::unique_ptr<class LevelPlaylist> playlist;
    bool playlistAllWon = true;
    bool playlistEnded = false;
    // Game time at which the window closes; negative while the run goes on.
    double closeAtGameTime = -1.0;
};
