#pragma once
// The music clock: turns the playing song into the game's time base. It counts beat-line steps
// from the module's own rows, estimates the milliseconds between steps from the module's tempo,
// opens a click window shortly before each step and closes it shortly after, and tells the running
// level when a step arrives and when its window closes.
//
// Threads: RowArrived, MusicRestarted and TempoEffect are called by the audio layer when their row
// is heard, on its delivery thread; they only store a few atomic values, among them what the row
// event carried (position, speed, playing time), which Update takes when a step arrives.
// Everything else, and every decision, happens on the main thread in Update.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "Audio/MusicControl.h"
#include "Framework/Name.h"

class MixerSound;
class MixerSoundManager;
class ResourceManager;

// The running level, as the clock sees it. Whoever starts the level hands it to the clock
// (SetListener) and takes it back when the level ends.
class IMusicListener
{
public:
    virtual ~IMusicListener() = default;
    // A step arrived; onBeat tells whether the row that brought it is a multiple of four.
    virtual void OnStepArrived(bool onBeat) = 0;
    // The window of beat-line step (step − 1) closed.
    virtual void OnWindowClosed(int step) = 0;
};

// What the clock needs of a level definition and its beat line.
struct MusicLevel
{
    int beatOffset = 0;           // steps the beat line lags the music, counted at 4 rows a step
    int rowsPerBeat = 4;          // the level's own value, used without a beat line
    int beatLineRowsPerBeat = -1; // rows per beat at step 0 of the level's beat line; -1 when none
    double tempoFactor = 1.0;     // the pace the song plays at (practice), its pitch kept
    // Steps counted as heard, one after another, each once (IBeatLine::CountsHeardSteps); a song
    // counted so cannot be moved to a step (JumpToStep, SetLoop).
    bool heardSteps = false;
};

class MusicManager
{
public:
    static constexpr int kDefaultHalfWindowMs = 150;
    static constexpr float kNoMusicMsPerBeat = 1000.0f;
    // The number of extra tracks muted at the start of a song.
    static constexpr int kExtraTracks = 5;

    explicit MusicManager(MixerSoundManager& sounds);
    ~MusicManager();

    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // The beat-line steps of a song of these order lengths, played for level: what GetLastStep
    // gives once the song is prepared.
    static int StepsOf(const MusicLevel& level, const std::vector<int>& orderLengths);

    // Once: reads MusicRowsPerBeat and BeatWindowMS from "global_constants".
    void Initialise(ResourceManager& resources);
    // From the level's clickWindowMS: the full window, and half of it to open and to close.
    void SetWindows(int clickWindowMs);

    // Plays the song named song (a MixerSound resource), looping only when asked, and measures it.
    void Prepare(const MusicLevel& level, const Name& song, bool loop, ResourceManager& resources);
    void Prepare(const MusicLevel& level, MixerSound* music, bool loop);
    // Registers the syncs and reads the tempo; the clock runs from here on.
    void Start();
    // Once per fixed update, before the mode's objects.
    void Update(float seconds);
    void Pause();
    void Resume();
    // The editor's steps through the song; each leaves the music paused.
    void StepForward();
    void StepBack();
    // When the game mode goes: the syncs go and the music stops.
    void Stop();

    // Called by the audio layer when a row, the song's end or the sync effect is heard.
    void RowArrived(const MusicRowEvent& row);
    void MusicRestarted();
    void TempoEffect(uint32_t value);

    // Read access for the gameplay.
    float GetMsPerBeat() const;
    float GetElapsed() const { return elapsed; }
    bool IsBeatPassed() const { return beatPassed; }
    bool IsWindowOpen() const { return windowOpen; }
    int GetCurrentStep() const { return currentStep; }
    int GetNextStep() const { return nextStep; }
    int GetStepOffset() const { return stepOffset; }
    // The song's beat-line steps; endless while a loop plays.
    int GetLastStep() const { return loopSteps > 0 ? kEndlessSteps : lastStep; }
    static constexpr int kEndlessSteps = 1 << 28;
    float GetPositionAtLastBeat() const { return positionAtLastBeat; }
    // Where in the song (ms) the row of the last step began: the step's exact time, whichever
    // update noticed it. 0 before the first step and without music.
    double GetLastStepSongMs() const { return lastStepSongMs; }
    // Whether song times are known: a song plays.
    bool HasSongTimes() const { return GetMusicHandle() != 0; }
    // Between instants of the input clock (seconds, as input events are stamped) and song times
    // (ms), through where the song is heard now.
    double GetSongMsAt(double inputSeconds) const;
    double GetInputSecondsAt(double songMs) const;
    // Milliseconds since the last step as heard at an input-clock time, held within two steps (a
    // song that jumped is not followed far); paused or without song times, as at the last update.
    float GetElapsedAt(double inputSeconds) const;
    // The input clock: the application hands in the frame loop's; without one, the monotonic clock.
    void SetInputClock(std::function<double()> now) { inputClock = std::move(now); }
    bool IsPaused() const { return paused; }
    int GetRowsPerBeat() const { return rowsPerBeat; }
    int GetAbsoluteRow() const { return absoluteRow; }
    int GetBpm() const { return bpm; }
    int GetBeatBase() const { return beatBase; }
    const std::vector<int>& GetOrderLengths() const { return orderLengths; }
    int GetWindow() const { return window; }
    int GetOpenHalfWindow() const { return openHalfWindow; }
    int GetCloseHalfWindow() const { return closeHalfWindow; }

    // The pace the song plays at: 1 as written.
    double GetTempoFactor() const { return tempoFactor; }
    // Moves the song to the row of beat-line step (before the step offset is taken) and goes on
    // playing from there; the step arrives when its row is heard. False when the song has no such
    // row.
    bool JumpToStep(int step);
    // Loops the song from the row of beat-line step leadIn up to the row of step end (or the song's
    // end), seamlessly; the steps go on counting up across the loops, so beat-line step s of a loop
    // that started at step b arrives as b + (s - leadIn) + loop length. While it loops the song
    // never ends. False when the song has no such rows.
    bool SetLoop(int leadIn, int end);
    int GetLoopSteps() const { return loopSteps; }

    // The beat editor changes the grid resolution.
    void SetRowsPerBeat(int value) { rowsPerBeat = value; }
    void SetStepOffset(int value) { stepOffset = value; }

    // The song being played, its slot, and whether it still plays (the level is won when not).
    MixerSound* GetMusic() const { return music; }
    int GetSlot() const { return slot; }
    uint32_t GetMusicHandle() const;
    bool IsMusicActive() const;
    // For the playing-time displays; 0 without music.
    double GetSongLengthSeconds() const;
    double GetPositionSeconds() const;
    // A tracker channel of the song being played, 0 … 100 (the crowd's extra tracks).
    void SetChannelVolume(int channel, int volume);

    // The running level, told of steps and window closings; null: the clock tells nobody.
    void SetListener(IMusicListener* value) { listener = value; }
    IMusicListener* GetListener() const { return listener; }

private:
    int AbsoluteRowOf(int order, int row) const;
    // Where beat-line step begins; false past the song's rows.
    bool PositionOfStep(int step, int& order, int& row) const;
    void RemoveSyncs();
    void ComputeMsPerBeat(int speed);
    void SeekAndStep(int order, int row);
    // What the last row event carried, or where the song is heard after a start or a seek.
    void StoreHeard(const MusicRowEvent& row);
    void StoreHeardNow();
    double InputNow() const;

    MixerSoundManager& sounds;
    MusicControl songs;
    bool initialised = false;
    MixerSound* music = nullptr;
    int slot = -1;
    uint32_t rowSync = 0;
    uint32_t endSync = 0;
    uint32_t effectSync = 0;
    uint32_t syncMusic = 0; // the music the syncs are registered on
    std::atomic<int> rowsPerBeat{4};
    int stepOffset = 0;
    std::vector<int> orderLengths;
    int lastStep = 0;
    bool heardSteps = false;
    // The steps heard so far, and the order-list row of the last (heard steps only).
    std::atomic<int> heardStepCount{0};
    std::atomic<int> lastHeardStepRow{-1};
    std::atomic<int> absoluteRow{-1};
    std::atomic<uint32_t> heardPosition{0}; // order | row << 16
    std::atomic<int> heardSpeed{0};
    std::atomic<double> heardSeconds{0.0};
    std::atomic<double> stepRowSeconds{0.0}; // where the row of the pending step began
    double lastStepSongMs = 0.0;
    std::function<double()> inputClock;
    std::atomic<bool> beatPending{false};
    std::atomic<int> bpm{0};
    std::atomic<int> loggedBpm{0};
    int speed = 0;
    float msPerBeat = kNoMusicMsPerBeat;
    double tempoFactor = 1.0;
    // The loop: its first and end rows (absolute) and its length in steps; 0 steps: none.
    std::atomic<int> loopStartRow{-1};
    std::atomic<int> loopEndRow{-1};
    std::atomic<int> loopSteps{0};
    std::atomic<int> beatBase{0};
    std::atomic<int> nextStep{0};
    int currentStep = 0;
    bool windowOpen = false;
    bool beatPassed = false;
    float elapsed = 0.0f;
    float positionAtLastBeat = 0.0f;
    bool paused = false;
    int window = 2 * kDefaultHalfWindowMs;
    int openHalfWindow = kDefaultHalfWindowMs;
    int closeHalfWindow = kDefaultHalfWindowMs;
    IMusicListener* listener = nullptr; // not owned
};
