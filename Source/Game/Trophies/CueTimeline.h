#pragma once
// Calls that fall due after given times, in time order, as the game's updates advance. The
// trophy screens chain their animations on it.
#include <functional>
#include <vector>

class CueTimeline
{
public:
    // Due seconds from now (0: at the next advance).
    void At(float seconds, std::function<void()> call);
    // Runs every call that is due by now, including calls added by those calls when they are due.
    void Advance(float step);
    bool IsEmpty() const { return cues.empty(); }
    float GetTime() const { return now; }

private:
    struct Cue
    {
        float due;
        std::function<void()> call;
    };
    std::vector<Cue> cues;
    float now = 0.0f;
};
