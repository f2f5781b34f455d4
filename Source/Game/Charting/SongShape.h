#pragma once
// The song as a chart sees it: for every step, how strongly the music marks it and which voice
// marks it most; and its phrases (one played pattern, long ones cut into four bars), each with
// its energy and whether the same pattern was heard before.
#include <vector>

#include "Game/Charting/StepGrid.h"
#include "Game/Charting/VoiceRoles.h"

struct ModuleNotes;

struct ShapedStep
{
    int step = 0;
    // On the bar's first or third beat (by the row's place in the order list).
    bool strong = false;
    double seconds = 0.0;
    double salience = 0.0; // 0: nothing starts on the step
    VoiceRole lead = VoiceRole::Other;
    int phrase = 0;
};

struct Phrase
{
    size_t first = 0; // index into SongShape::steps
    size_t end = 0;
    int pattern = 0;
    int patternRank = 0; // patterns numbered in the order first heard
    bool repeat = false; // the same pattern was played before
    double energy = 0.0; // mean salience over its steps
};

struct SongShape
{
    StepGrid grid;
    VoiceRoles roles;
    std::vector<ShapedStep> steps;
    std::vector<Phrase> phrases;
    double medianEnergy = 0.0;

    static constexpr int kStepsPerPhrase = 16;

    static SongShape Of(const ModuleNotes& song, int rowsPerBeat);
    static SongShape Of(const ModuleNotes& song) { return Of(song, StepGrid::ChooseRowsPerBeat(song)); }
    // How much a voice of this role marks a step.
    static double WeightOf(VoiceRole role);
};
