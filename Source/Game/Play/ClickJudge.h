#pragma once
// Judges every click against the music clock's open window: perfect, good, bad or horrible, and
// counts the beats missed when their windows close. It hands hits to the floors, and sends the
// verdict messages, sounds, pop-ups, combo and health effects of each verdict.
#include <array>

#include "Base/Geometry.h"

class BeatSpotMeterBase;
class DanceFloor;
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

    explicit ClickJudge(PlayContext& context);
    ClickJudge(const ClickJudge&) = delete;
    ClickJudge& operator=(const ClickJudge&) = delete;

    // Null for a closed floor.
    void SetFloor(int index, DanceFloor* floor);
    DanceFloor* GetFloor(int index) const;
    // The meter whose first dot tells the symbol of the next beat; may be null.
    void SetMeter(const BeatSpotMeterBase* meter) { this->meter = meter; }

    // The floor under the mouse, -1 for none; a closed floor counts as none. Sends
    // "MouseQuadrant" when it changes.
    void SetHoveredFloor(int index);
    int GetHoveredFloor() const { return hoveredFloor; }

    // A press of either mouse button; position is where the verdict shows (the beat center).
    Verdict Click(Vector2f position);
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
    Verdict Judge(Vector2f position);
    Verdict GoodOrPerfect(bool perfect, Vector2f position);
    Verdict Bad(Vector2f position);
    Verdict Horrible(Vector2f position);
    void ResetCombo();
    void DrainEmptyFloors();

    PlayContext& context;
    const BeatSpotMeterBase* meter = nullptr;
    std::array<DanceFloor*, 4> floors = {};
    int hoveredFloor = -1;
    DanceFloor* clickedFloor = nullptr;
    bool hitThisWindow = false;
    int combo = 0;
    int biggestCombo = 0;
    std::array<int, 5> counts = {};
    int missed = 0;
};
