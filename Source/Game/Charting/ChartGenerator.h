#pragma once
// Charts a song from its shape: beats where the music marks a step strongly enough for the
// difficulty, none where it rests; floors that follow the voices (the same voice on the same floor
// within a pattern, the floors turning where a new pattern comes); symbol runs ending in a Score
// beat where a phrase repeats; Super beats at the high points. The same shape and profile always
// give the same line.
#include "Game/Charting/ChartLine.h"
#include "Game/Charting/ChartProfile.h"
#include "Game/Charting/SongShape.h"

class ChartGenerator
{
public:
    // A phrase quieter than this share of the song's median energy is a rest.
    static constexpr double kRestShare = 0.3;
    // A floor takes at most this many beats in a row before the line moves on.
    static constexpr int kMaxRunOnFloor = 4;
    // A phrase this much above the median energy is a high point.
    static constexpr double kHighPoint = 1.3;
    static constexpr int kSymbolsPerSet = 3;
    // No wait between beats longer than this many beats of the music, or the crowd drifts away.
    static constexpr int kLongestWaitBeats = 6;
    // A floor that had no beat for this many beats of the music takes the next one.
    static constexpr int kFloorHungerBeats = 7;

    static ChartLine Generate(const SongShape& shape, const ChartProfile& profile);

private:
    // The steps (indices into shape.steps) that get a beat, in time order.
    static std::vector<size_t> ChooseSteps(const SongShape& shape, const ChartProfile& profile);
    // Adds the strongest step to every wait longer than the longest, as the gaps allow.
    static void FillLongWaits(const SongShape& shape, const ChartProfile& profile, std::vector<size_t>& chosen);
    static void AssignFloors(const SongShape& shape, const ChartProfile& profile, const std::vector<size_t>& chosen,
                             ChartLine& line);
    static void PlaceRuns(const SongShape& shape, const ChartProfile& profile, ChartLine& line);
    static void PlaceSupers(const SongShape& shape, const ChartProfile& profile, ChartLine& line);
};
