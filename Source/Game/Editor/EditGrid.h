#pragma once
// The editor's grid of steps against the music: where a step's marker stands, which markers are
// accented, and the resolution changes, which move the beats and keep the clock on the same music.
#include <memory>

class BeatLine;
class IBeat;
class IBeatClock;

// Units between two steps on the marker row.
inline constexpr float kEditStepSpacing = 37.5f;
// Steps shown on the marker row.
inline constexpr int kEditStepsShown = 21;

// The x of a step on the row that starts at originX: the coming step stands one spacing right
// of the origin and every step slides left as the music plays.
float EditStepX(float originX, int step, const IBeatClock& clock);
// The beat a marker click writes from the chosen colour and type: a Super beat counts on any
// floor whatever colour is chosen; type None erases the step when stored.
std::unique_ptr<IBeat> MakeEditorBeat(int color, int type);
// Every fourth step after the level's edit offset, so that the bars of the song show.
bool IsAccentedStep(int step, int editBeatOffset);

// The music clock's grid: tracker rows per step and the steps the beat line lags the music.
struct ClockGrid
{
    int rowsPerBeat = 4;
    int stepOffset = 0;
};

// Halves the rows per step of the line and the clock (the offset counts twice as many steps);
// false, changing nothing, when the clock already has 1 row per step.
bool DoubleEditResolution(BeatLine& line, ClockGrid& grid);
// Doubles the rows per step; beats at odd steps are dropped from the line.
void HalveEditResolution(BeatLine& line, ClockGrid& grid);
