#pragma once
// One play of one level: it owns the floors, the judge, the score and the health, takes the music
// clock's steps and window closings, turns every "ScoreAction" into points, and decides when the
// level is won (the song has ended) or lost (the crowd's health reached 0, or a cheat).
// What is drawn and what screen follows are left to whoever connects to the signals.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Geometry.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/GenericMessageSender.h"
#include "Framework/Object.h"
#include "Game/Levels/GlobalConstants.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/BeatSpotMeter.h"
#include "Game/Play/ClickJudge.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/ScoreKeeper.h"

#include <boost/signals2/signal.hpp>

class GameLevelDataBase;
class IBeatClock;
class IBeatLine;
class IPlayFeedback;
class IRandomNumberStream;
class ResourceManager;
class ObjectDatabase;

// What the results see of a finished play.
struct LevelResult
{
    bool won = false;
    int score = 0;
    int grade = 0;
    int perfect = 0;
    int good = 0;
    int bad = 0;
    int horrible = 0;
    int missed = 0;
    // How early (negative) or late the clicks that met a beat were, ms: their mean and spread.
    double meanOffsetMs = 0.0;
    double spreadMs = 0.0;
    // Those offsets, in the order played, for the hit-error graph.
    std::vector<double> offsetsMs;

    // "result: won score 120 grade B perfect 10 good 2 bad 0 horrible 1 missed 3 mean-offset 1.5
    // spread 4.2"
    std::string ToLine() const;
    // "F", "D", "C", "B" or "A"; "?" outside 0 ... 4.
    static const char* GradeLetter(int grade);
};

class GameLevel : public Object, public GenericMessageSender, public GenericMessageReceiver, public IMusicListener
{
public:
    enum PlayKind : int
    {
        Story = 0,
        FreePlay = 1,
        Tutorial = 2,
    };

    static constexpr int kKeyCheat = 67;  // C
    static constexpr int kKeyHealth = 72; // H
    static constexpr int kKeyLose = 76;   // L
    static constexpr int kKeyPoints = 80; // P
    static constexpr int kKeyWin = 87;    // W

    struct Setup
    {
        const GameLevelDataBase* definition = nullptr;
        const IBeatLine* beatLine = nullptr;
        const IBeatClock* clock = nullptr;
        GlobalConstants constants;
        int playKind = Story;
        // The run allows cheating (-cheat); without it the cheat keys do nothing.
        bool cheatKeys = false;
        // Practice: the crowd's health running out loses nothing.
        bool noFail = false;
        // Dancers, queues and sets live here; it must outlive the level.
        ObjectDatabase* database = nullptr;
        GenericMessageSender* modeSender = nullptr;
        IPlayFeedback* feedback = nullptr;
        IRandomNumberStream* random = nullptr;
        const ResourceManager* resources = nullptr;
        // Where each floor's parts stand.
        std::array<DanceFloorLayout, 4> layouts;
    };

    // Builds the score, the judge and the open floors; closed floors stay empty.
    explicit GameLevel(const Setup& setup);
    ~GameLevel() override;

    // The board's displays, once they exist; null: nothing is shown or heard.
    void SetFeedback(IPlayFeedback* feedback) { context.feedback = feedback; }
    // Draws the grade, the health and the score as they start, through the signals of the score
    // connected by then. Called once, after the displays are attached.
    void Start();

    Name GetName() const override;
    // The level is won when it is not paused, the clock is not paused and the music has stopped.
    void OnUpdate(float step) override;

    // IMusicListener
    void OnStepArrived(bool onBeat) override;
    void OnWindowClosed(int step) override;

    // The floor the pointer shows (-1 none; a closed floor counts as none), for the highlight
    // only: the floors' mouse areas feed it here, and the floors and their displays follow its
    // "MouseQuadrant". No verdict depends on it.
    void SetHoveredFloor(int index);
    // The mouse left that floor's area. Moving straight onto a neighbouring floor may report its
    // enter before this leave; that floor keeps the highlight.
    void LeaveFloor(int index);
    int GetHoveredFloor() const { return hoveredFloor; }
    // A press on a floor (-1: on none); clickSongMs: when it happened, as a song time of the
    // level's clock.
    ClickJudge::Verdict Click(int floor, Vector2f position, std::optional<double> clickSongMs = std::nullopt);

    void AddPoints(int delta) { score->AddPoints(delta); }
    void ChangeHealth(float delta) { score->ChangeHealth(delta); }
    void SetHealth(float health) { score->SetHealth(health); }

    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    void Won();
    void Lost();
    bool IsEnded() const { return ended; }

    // The cheat keys, when the setup allows them; true when the key was taken.
    bool OnKeyDown(int keyCode);
    bool IsCheat() const { return context.cheat; }
    // The two cheat texts are shown exactly while cheating.
    bool AreCheatTextsVisible() const { return context.cheat; }

    LevelResult GetResult() const;
    int GetPlayKind() const { return playKind; }
    const PlayContext& GetContext() const { return context; }
    PlayContext& GetContext() { return context; }
    ScoreKeeper& GetScore() { return *score; }
    ClickJudge& GetJudge() { return *judge; }
    DanceFloor* GetFloor(int index) const;
    // Null when the level was built without a database.
    const BeatSpotMeter* GetMeter() const { return meter.get(); }
    BeatSpotMeter* GetMeter() { return meter.get(); }

    // Whether the song still sounds, and whether the clock is paused; without them the level
    // never ends by itself.
    std::function<bool()> isMusicActive;
    std::function<bool()> isClockPaused;
    // On every change of the paused state (the mode pauses the music and shows its menu).
    boost::signals2::signal<void(bool paused)> pausedChanged;
    // Once, when the play ends either way.
    boost::signals2::signal<void(const LevelResult& result)> playEnded;
    // After the window of a beat-line step closed and was judged; step is the step judged.
    boost::signals2::signal<void(int step)> windowClosed;
    // "W" in a tutorial: its script completes it.
    boost::signals2::signal<void()> tutorialWinCheat;

private:
    void End(bool won);

    PlayContext context;
    int playKind;
    bool cheatKeys;
    std::unique_ptr<ScoreKeeper> score;
    std::unique_ptr<ClickJudge> judge;
    std::unique_ptr<BeatSpotMeter> meter;
    std::array<std::unique_ptr<DanceFloor>, 4> floors;
    int hoveredFloor = -1;
    bool paused = false;
    bool ended = false;
    bool won = false;
};
