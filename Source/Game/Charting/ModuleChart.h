#pragma once
// A module ready to be charted: its shape, and what a shelf says of it. Lines for any profile
// come from here; the same module always gives the same lines.
#include <string>

#include "Game/Charting/ChartGenerator.h"

struct ModuleNotes;

struct ModuleChart
{
    std::string title;
    std::string format;
    double lengthSeconds = 0.0;
    int beatsPerMinute = 0; // of the chart's steps
    int channels = 0;
    SongShape shape;
    // The same song on steps of half a beat; empty when a beat has an odd number of rows.
    SongShape halfShape;

    // Throws ModuleNotesError when the song has nothing to chart: no notes, or too few steps.
    static ModuleChart Of(const ModuleNotes& song);

    bool HasHalfSteps() const { return !halfShape.steps.empty(); }
    const SongShape& ShapeFor(const ChartProfile& profile) const
    {
        return profile.halfSteps && HasHalfSteps() ? halfShape : shape;
    }
    ChartLine Line(const ChartProfile& profile) const { return ChartGenerator::Generate(ShapeFor(profile), profile); }
    // The song's steps as the play of a line of the profile counts them: one past the last step.
    int SongSteps(const ChartProfile& profile) const
    {
        const SongShape& used = ShapeFor(profile);
        return used.steps.empty() ? 0 : used.steps.back().step + 1;
    }
};
