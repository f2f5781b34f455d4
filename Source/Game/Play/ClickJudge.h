#pragma once
// Judges every click on a floor against the music clock's open window: perfect, good, bad or horrible, and
// counts the beats missed when their windows close. It hands hits to the floors, and sends the
// verdict messages, sounds, pop-ups, combo and health effects of each verdict.
#include <array>
#include <optional>
#include <vector>

#include "Base/Geometry.h"

class BeatSpotMeterBase;
class DanceFloor;
class IBeatClock;
struct PlayContext;

class ClickJudge
{
public:
    enum class Verdict : int
    {
        Ignored = 0,
        Perfect,
        Good,
        Bad,
        Horrible,
    };

    // A click that met a beat in its window, by how far from the step it was (ms, negative early):
    // as judged, from when the click happened and when the step was heard, and as the update that
    // noticed them would have had it.
    struct TimedClick
    {
        double offsetMs = 0.0;
        double offsetByUpdateMs = 0.0;
        // The beat-line step judged.
        int step = -1;
        Verdict verdict = Verdict::Ignored;
    };

    explicit ClickJudge(PlayContext& context);
    ClickJudge(const ClickJudge&) = delete;
    ClickJudge& operator=(const ClickJudge&) = delete;

    // Null for a closed floor.
    void SetFloor(int index, DanceFloor* floor);
    DanceFloor* GetFloor(int index) const;
    // The meter whose first dot tells the symbol of the next beat; may be null.
    void SetMeter(const BeatSpotMeterBase* meter) { this->meter = meter; }

    // A press on a floor (-1 or a closed floor: none, and the press is ignored), by a mouse button
    // or the floor's play key; position is where the verdict shows (the beat center). clickSongMs:
    // when it happened, as a song time of the clock; without it (or without song times) the click
    // is timed by the clock's elapsed time. The verdict follows from the press alone: the judge
    // keeps no pointer state of its own.
    Verdict Click(int floor, Vector2f position, std::optional<double> clickSongMs = std::nullopt);
    // Taken from every timed offset: the player's audio delay (ms, positive when the music
    // reaches them late).
    void SetAudioOffsetMs(double offset) { audioOffsetMs = offset; }
    double GetAudioOffsetMs() const { return audioOffsetMs; }
    const std::vector<TimedClick>& GetTimedClicks() const { return timedClicks; }

    // How far from the open window's step a click is, ms, negative early: by when it happened,
    // none when the clock has no song times or the two instants share no time line (the song
    // started again in between); and by the clock's elapsed time.
    static std::optional<double> OffsetByTime(const IBeatClock& clock, double clickSongMs);
    static double OffsetByUpdate(const IBeatClock& clock);
    // From the music clock: n is the beat-line step after the one judged.
    void WindowClosed(int n);
    // From the music clock: a step arrived; flag tells whether it falls on a whole beat.
    void StepArrived(bool flag);

    int GetCombo() const { return combo; }
    int GetBiggestCombo() const { return biggestCombo; }
    bool IsHitThisWindow() const { return hitThisWindow; }
    const DanceFloor* GetClickedFloor() const { return clickedFloor; }
    // How often each verdict was given (Ignored counts nothing), and the missed beats.
    int GetCount(Verdict verdict) const { return counts[static_cast<std::size_t>(verdict)]; }
    int GetMissedCount() const { return missed; }

    // The health drain of e empty floors at one step: loss x (multiplier x (e - 1) + 1).
    static float GetEmptyFloorLoss(float perBeatLoss, float multiplier, int emptyFloors);

private:
    Verdict Judge(int floor, Vector2f position, std::optional<double> clickSongMs);
    Verdict GoodOrPerfect(bool perfect, Vector2f position);
    Verdict Bad(Vector2f position);
    Verdict Horrible(Vector2f position);
    void ResetCombo();
    void DrainEmptyFloors();

    PlayContext& context;
    const BeatSpotMeterBase* meter = nullptr;
    std::array<DanceFloor*, 4> floors = {};
    DanceFloor* clickedFloor = nullptr;
    bool hitThisWindow = false;
    int combo = 0;
    int biggestCombo = 0;
    std::array<int, 5> counts = {};
    int missed = 0;
    double audioOffsetMs = 0.0;
    std::vector<TimedClick> timedClicks;
};
