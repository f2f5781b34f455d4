#pragma once
// The steps of a module as the music clock counts them for a line of heard steps: a step begins on
// every row whose place in the order list (the rows of the orders before it, plus its own) is a
// multiple of the rows per beat, when the song reaches it for the first time and beyond every
// step before it (a loop or a jump back brings no step again). The steps are numbered one after
// another as they are heard.
#include <cstddef>
#include <vector>

struct ModuleNotes;

struct GridStep
{
    int step = 0;    // as heard: 0, 1, 2, …
    int rowStep = 0; // the row's place in the order list, divided by the rows per beat
    double seconds = 0.0;
    // The played rows of the step: its own, and those heard after it up to the next kept step.
    size_t firstRow = 0;
    size_t endRow = 0;
    int order = 0;
};

struct StepGrid
{
    int rowsPerBeat = 4;
    std::vector<GridStep> steps;
    // The median time between consecutive kept steps.
    double secondsPerStep = 0.5;

    // The rows per beat that make a step last closest to a danced beat.
    static int ChooseRowsPerBeat(const ModuleNotes& song);
    static StepGrid Of(const ModuleNotes& song, int rowsPerBeat);
    static StepGrid Of(const ModuleNotes& song) { return Of(song, ChooseRowsPerBeat(song)); }
};
