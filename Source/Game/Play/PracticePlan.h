#pragma once
// What a practice play plays: the pace, the bars looped and how many loops. A practice play never
// fails and is recorded neither as progress nor as a high score.
#include <string>

struct PracticePlan
{
    static constexpr int kMinSpeedPercent = 50;
    static constexpr int kMaxSpeedPercent = 150;
    static constexpr int kSpeedStepPercent = 5;
    // A bar is four steps of the beat line.
    static constexpr int kStepsPerBar = 4;

    int speedPercent = 100;
    // 1-based, inclusive; lastBar 0 runs to the song's last whole bar.
    int firstBar = 1;
    int lastBar = 0;
    // Loops before the play ends by itself; 0 loops until the player leaves.
    int loops = 0;

    double TempoFactor() const { return speedPercent / 100.0; }
    // "" when the plan can be played, else what is wrong with it.
    std::string Problem() const;
    // The speed one notch up or down, kept within the limits.
    static int StepSpeed(int percent, int notches);
};

// The steps a plan loops over, for a song of songSteps steps: [first, end), and the lead-in bar's
// first step.
struct PracticeRange
{
    int leadIn = 0;
    int first = 0;
    int end = 0;
    int firstBar = 1;
    int lastBar = 1;
    int songBars = 1;
};

// The range of plan in a song of songSteps beat-line steps; the bars are clamped to the song.
PracticeRange RangeOf(const PracticePlan& plan, int songSteps);
