#pragma once
// What the rules of a play read from the music clock: the step length, the time since the last
// step, the open click window and the step numbers. Beat-line steps are absolute steps minus the
// step offset.
class IBeatClock
{
public:
    virtual ~IBeatClock() = default;

    // Milliseconds of one step (1000 without music).
    virtual float GetMsPerBeat() const = 0;
    // Milliseconds since the last step arrived.
    virtual float GetElapsed() const = 0;
    // The step of the open window has already arrived.
    virtual bool IsBeatPassed() const = 0;
    virtual bool IsWindowOpen() const = 0;
    // Absolute step whose window is (or was last) open.
    virtual int GetCurrentStep() const = 0;
    // Absolute step that arrives next.
    virtual int GetNextStep() const = 0;
    virtual int GetStepOffset() const = 0;
    // The song's last beat-line step.
    virtual int GetLastStep() const = 0;

    // Song times (ms), for judging by when things happened rather than by the update that noticed
    // them. Without them (no song) the rules fall back on the elapsed time.
    virtual bool HasSongTimes() const { return false; }
    // Where in the song the last step arrived.
    virtual double GetLastStepSongMs() const { return 0.0; }
    // Between the input clock (seconds, as input events are stamped) and song times.
    virtual double GetSongMsAt(double inputSeconds) const { return inputSeconds * 1000.0; }
    virtual double GetInputSecondsAt(double songMs) const { return songMs * 0.001; }
    // Milliseconds since the last step as heard at an input-clock time (a frame's, say), for
    // what is drawn with the music; without song times, as at the last update.
    virtual float GetElapsedAt(double inputSeconds) const { return GetElapsed(); }

    // The beat-line step now coming.
    int GetBeatLineStep() const { return GetNextStep() - GetStepOffset(); }
};

// A clock whose readings are set by hand: for tools, replays and tests.
class FixedBeatClock : public IBeatClock
{
public:
    float GetMsPerBeat() const override { return msPerBeat; }
    float GetElapsed() const override { return elapsed; }
    bool IsBeatPassed() const override { return beatPassed; }
    bool IsWindowOpen() const override { return windowOpen; }
    int GetCurrentStep() const override { return currentStep; }
    int GetNextStep() const override { return nextStep; }
    int GetStepOffset() const override { return stepOffset; }
    int GetLastStep() const override { return lastStep; }
    bool HasSongTimes() const override { return songTimes; }
    double GetLastStepSongMs() const override { return lastStepSongMs; }
    // Input seconds and song ms run together, song time inputOffsetMs ahead.
    double GetSongMsAt(double inputSeconds) const override { return inputSeconds * 1000.0 + inputOffsetMs; }
    double GetInputSecondsAt(double songMs) const override { return (songMs - inputOffsetMs) * 0.001; }

    float msPerBeat = 1000.0f;
    float elapsed = 0.0f;
    bool beatPassed = false;
    bool windowOpen = false;
    int currentStep = 0;
    int nextStep = 0;
    int stepOffset = 0;
    int lastStep = 0;
    bool songTimes = false;
    double lastStepSongMs = 0.0;
    double inputOffsetMs = 0.0;
};
