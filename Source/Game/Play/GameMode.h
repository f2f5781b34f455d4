#pragma once
// The screen a level is played on. It builds the board and the city behind it, shows the intro
// of a story level, builds the level in its fixed order, runs the music clock before its objects
// on every update, pauses on Escape, the pause button and the loss of the foreground (opening the
// pause menu), and reports the end of the play. The screens around it connect to its signals.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Play/FloorHitTest.h"
#include "Game/Play/FrameMotion.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/GameServices.h"
#include "Game/Play/ILevelScript.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Play/SteadySongClock.h"
#include "Game/Replay/Replay.h"
#include "Game/Timing/PlaySettings.h"
#include "Scene/MyApplicationMode.h"

class IBoardDisplay;
class LevelAssembly;
class ObjectDatabase;
class BeatLine;
class CheatKey;
class SceneNode;
class LoopedBeatLine;
class PracticeLoop;
class WindowAutoplayer;
class WindowReplayer;

class GameMode : public MyApplicationMode
{
public:
    static constexpr int kKeyEscape = 27;
    static constexpr int kKeyF8 = 119;
    // Where a practice loop's hit-error graph shows: on the left, below the timer and clear of the
    // beat line.
    static constexpr Rectf kPracticeGraphArea{8.0f, 88.0f, 250.0f, 100.0f};
    static constexpr float kPracticeGraphDepth = 900.0f;

    // The services must outlive the mode.
    GameMode(const LevelChoice& choice, bool skipIntro, const GameServices& services);
    ~GameMode() override;

    // Once, when pushed: the board, the city background, then the level.
    void Enter() override;
    // On top again: the music plays and the level goes on.
    void Activate() override;
    // Covered by another screen: the music pauses and the arrow comes back.
    void Deactivate() override;
    // Popped: the level and the music clock stop.
    void Exit() override;
    void Update(float step) override;
    // The dots and the ring's pulse are drawn for the heard song time when the frame is seen.
    void Draw() override;
    // While the level plays, the dots move between updates.
    bool MovesWithTime() const override { return IsPlaying(); }
    // For the frame last drawn, seen at shownAt (input-clock seconds): where the traced dot was
    // drawn and where the heard music had it then. None when no level played in that frame, or an
    // update has moved the steps on since.
    std::optional<FrameMotion> MotionOfLastFrame(double shownAt) const;
    // Presses are taken whole: a button press is judged at its own time on the floor under its
    // own position, a play key on its key's floor, a pad button on its button's floor (PadFloors);
    // a held key's repeats are no presses. Start on the pad pauses. While the level is there the
    // pad's buttons are all the level's: none becomes a menu key.
    MessageResult Input(const InputEvent& event) override;
    MessageResult KeyDown(int key) override;
    // The keys play the floors; the pause menu above has the focus.
    bool TakesFocusNavigation() const override { return false; }
    // While a replay is watched, the player's own mouse and keys do not reach the level; Escape
    // still pauses.
    MessageResult KeyUp(int key) override;
    MessageResult MouseMove(int x, int y) override;
    MessageResult MouseDown(MouseButton button, int x, int y) override;
    MessageResult MouseUp(MouseButton button, int x, int y) override;
    void MouseLeave() override;
    void HandleMessage(const ObjectMessage& message) override;

    // The window lost the foreground: the level pauses (and the pause menu opens) unless it is
    // paused already.
    void PauseForFocusLoss();
    // The window has the foreground again: a level paused by its loss goes on, its pause menu
    // closed; a level the player paused stays paused.
    void ResumeAfterFocusLoss();
    // Escape or the pause button: the level pauses and the pause menu opens; pausing a paused
    // level changes nothing, so Escape pressed twice opens one menu.
    void Pause();
    // The intro is done: the level starts when this mode is on top again.
    void RequestStart() { startRequested = true; }
    bool IsStartRequested() const { return startRequested; }
    bool IsSkippingIntro() const { return skipIntro; }
    // Where an empty beat line is written for a level that has none (the player's data folder);
    // by default the application's.
    void SetUserDataDirectory(std::string folder) { userDataDirectory = std::move(folder); }

    // Makes the board's display once the level is built (the game mode does not know how the
    // board is drawn); without one nothing is shown and verdicts sit at the mouse.
    using DisplayFactory =
        std::function<std::unique_ptr<IBoardDisplay>(ObjectDatabase& mode, SceneNode* board, GameLevel& level)>;
    void SetDisplayFactory(DisplayFactory factory) { displayFactory = std::move(factory); }

    // Makes the script of a tutorial level when it starts; null from it plays the level's own line.
    using ScriptFactory = std::function<std::unique_ptr<ILevelScript>(GameMode& mode)>;
    void SetScriptFactory(ScriptFactory factory) { scriptFactory = std::move(factory); }
    ILevelScript* GetScript() const { return script.get(); }

    // Clicks every beat through the window's mouse path, this many ms late.
    void SetAutoplay(std::optional<int> delayMs) { autoplayMs = delayMs; }
    // The autoplayer presses the floors' play keys instead of the mouse.
    void SetAutoplayKeys(bool keys) { autoplayKeys = keys; }
    // The autoplayer presses the floors' game pad buttons instead of the mouse.
    void SetAutoplayPad(bool pad) { autoplayPad = pad; }
    // The level's cheat keys act (the -cheat flag); off until set. Before Enter.
    void SetCheatKeys(bool enabled) { cheatKeys = enabled; }
    // The player's offsets and play keys; the defaults until set. Before Enter.
    void SetPlaySettings(const PlaySettings& settings) { playSettings = settings; }
    const PlaySettings& GetPlaySettings() const { return playSettings; }

    // Keeps every input that reaches the level, for a replay of the play. Before Enter.
    void SetRecording(bool on) { recording = on; }
    bool IsRecording() const { return recording; }
    const std::vector<ReplayInput>& GetRecordedInputs() const { return recordedInputs; }
    // Plays the replay's inputs instead of taking the player's; a replay of a level whose content
    // changed is refused at the start (where names it in the message). Before Enter.
    void SetReplay(std::shared_ptr<const Replay> played, std::string where);
    // A replay plays, not the player.
    bool IsWatching() const { return replay != nullptr; }
    // What the level is by content, once it is built.
    const LevelIdentity& GetLevelIdentity() const { return identity; }
    // Where the randomness stood when the level was built: the random beats' generator and the
    // play's stream (as text).
    uint32_t GetStartBeatRandom() const { return startBeatRandom; }
    const std::string& GetStartPlayRandom() const { return startPlayRandom; }

    GameLevel* GetLevel() const { return level; }
    SceneNode* GetBoard() const { return board; }
    SceneNode* GetBackground() const { return background; }
    bool IsStarted() const { return started; }
    const LevelChoice& GetChoice() const { return choice; }
    const GameServices& GetServices() const { return services; }

    // Once, when the play ends, won or lost.
    boost::signals2::signal<void(const LevelResult& result)> levelEnded;
    // The level cannot start (no beat line, or a song that cannot play): the message has been shown.
    boost::signals2::signal<void()> startFailed;
    // F8 during the play: the author asks for the beat editor on this level. Without a slot the
    // key is not taken.
    boost::signals2::signal<void()> editRequested;
    // A story level without skip-intro asks for its intro, which calls RequestStart when the
    // player is done; without a slot the level starts at once.
    boost::signals2::signal<void(GameMode& mode)> introRequested;
    // Asks for the pause menu over this mode; without a slot pausing only pauses.
    boost::signals2::signal<void(GameMode& mode)> pauseMenuRequested;
    // Asks to close the pause menu this mode opened, when it is still the top screen; without a
    // slot the level goes on at once.
    boost::signals2::signal<void(GameMode& mode)> pauseMenuCloseRequested;
    // The trophies connect here (the game mode does not know them): each shown goal slot with the
    // task it shows, and for story levels the level whose tasks are watched.
    boost::signals2::signal<void(SceneNode* goal, Name task)> goalShown;
    boost::signals2::signal<void(GameLevel& level)> storyLevelStarted;

private:
    void BuildBoard();
    void BuildBackground();
    void StartLevel();
    bool BuildLevel();
    // loadProblem: why the line's file could not be read, when it is there but broken.
    BeatLine* FindBeatLine(std::string& loadProblem);
    void ReportMissingBeatLine(const std::string& loadProblem);
    // Logged, and shown to the person (on standard error in a headless run).
    void ReportStartProblem(const std::string& problem);
    void ConnectFloorMouseAreas();
    // A press of a mouse button or a play key on a floor (-1 none), judged by when it happened
    // (as a song time).
    void ClickLevel(int floor, std::optional<double> clickSongMs);
    // When the event happened, as a song time; none without song times.
    std::optional<double> SongMsOf(const InputEvent& event) const;
    // The open floors' "bkg" rectangles on the screen, none for a closed floor; with drawnAt, only
    // the floors whose picture is drawn (not transparent) there.
    FloorRects GetFloorRects(std::optional<Vector2f> drawnAt = std::nullopt) const;
    // The open floor a press at point is on, -1 for none.
    int FloorAt(Vector2f point) const;
    // Whether the key is a play key of an open floor that the level takes now.
    bool IsPlayKey(int key) const;
    MessageResult PadInput(const InputEvent& event);
    // A play key or pad button's press on a floor: it shows the floor and clicks it.
    void PressFloor(int floor, ReplayInput::Kind kind, int key, const InputEvent& event);
    void Record(ReplayInput::Kind kind, std::optional<double> songMs, int x, int y, int key);
    bool IsPlaying() const;
    bool IgnoresInput() const { return replay != nullptr && !deliveringReplay; }
    // False, with the message shown, for a replay recorded on other content.
    bool CheckReplayIdentity();
    // Puts the randomness where the replay's play started, and notes where this play starts.
    void TakeStartRandomness();
    void StartPracticeLoop();
    // After each practice loop: its hit-error graph on the board, and a line on standard output.
    void ShowPracticeLoop(int loop, const std::vector<double>& offsetsMs, int missed);
    void ShowGoals();
    void StartTimer();
    void HideTimer();
    void AddCrowdSounds();
    std::array<DanceFloorLayout, 4> ReadFloorLayouts() const;

    // What the last frame was drawn for.
    struct DrawnFor
    {
        int beatLineStep = 0;
        float elapsedMs = 0.0f;
    };
    std::optional<DrawnFor> lastDrawnFor;
    SteadySongClock drawnSongClock;

    LevelChoice choice;
    bool skipIntro;
    GameServices services;
    bool started = false;
    bool startRequested = false;
    bool endReported = false;
    bool pausedForFocus = false;
    std::string userDataDirectory;
    std::optional<int> autoplayMs;
    bool autoplayKeys = false;
    bool autoplayPad = false;
    bool cheatKeys = false;
    PlaySettings playSettings;
    SceneNode* board = nullptr;      // not owned: nodes of this mode
    SceneNode* background = nullptr; // not owned
    ScriptFactory scriptFactory;
    // Its line is the level's: it goes after the level.
    std::unique_ptr<ILevelScript> script;
    // The level's parts go before the level, and the level before the mode's objects.
    // The line of a practice, through its loop; it goes after the level and the autoplayer that read it.
    std::unique_ptr<LoopedBeatLine> practiceLine;
    std::unique_ptr<LevelAssembly> assembly;
    GameLevel* level = nullptr; // not owned: the assembly's
    DisplayFactory displayFactory;
    std::unique_ptr<IBoardDisplay> display;
    Vector2f mouse{400.0f, 281.0f};
    std::unique_ptr<WindowAutoplayer> autoplayer;
    // Play updates so far, paused ones not counted: when each recorded input was taken.
    int64_t playUpdates = 0;
    bool recording = false;
    std::vector<ReplayInput> recordedInputs;
    std::shared_ptr<const Replay> replay;
    std::string replayWhere;
    std::unique_ptr<WindowReplayer> replayer;
    // Set while the replayer sends its inputs: those are the only ones a watched play takes.
    bool deliveringReplay = false;
    LevelIdentity identity;
    std::unique_ptr<PracticeLoop> practiceLoop;
    Object* practiceGraph = nullptr; // not owned: an object of this mode
    uint32_t startBeatRandom = 0;
    std::string startPlayRandom;
    std::vector<boost::signals2::scoped_connection> connections;
};
