#include "Game/Charting/StepGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Platform/Audio/ModuleNotes.h"

namespace
{
// A step near half a second is a beat of a song at 120 beats a minute.
constexpr double kDancedBeatSeconds = 0.5;
// Beats of four rows (and its doublings and halvings) unless the patterns are cut in threes.
constexpr int kEvenRowsPerBeat[] = {4, 8, 2, 16, 1, 32};
constexpr int kTripleRowsPerBeat[] = {3, 6, 12, 24};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// -1 when the order is past the orders the clock counts.
int AbsoluteRowOf(const std::vector<int>& orderLengths, int order, int row)
{
    if (order < 0 || order >= static_cast<int>(orderLengths.size()))
        return -1;
    int rows = row;
    for (int earlier = 0; earlier < order; ++earlier)
        rows += orderLengths[static_cast<size_t>(earlier)];
    return rows;
}
} // namespace

int StepGrid::ChooseRowsPerBeat(const ModuleNotes& song)
{
    std::vector<double> rowSeconds;
    for (size_t index = 1; index < song.rows.size(); ++index)
        rowSeconds.push_back(song.rows[index].seconds - song.rows[index - 1].seconds);
    const double row = Median(rowSeconds);
    if (!(row > 0.0))
        return 4;
    // Patterns whose lengths divide by three but not by four are in triple time.
    int triple = 0;
    for (int length : song.orderLengths)
        triple += length % 4 != 0 && length % 3 == 0 ? 1 : 0;
    const bool inThrees = triple * 2 > static_cast<int>(song.orderLengths.size());
    int best = inThrees ? 3 : 4;
    double bestDistance = 1e9;
    // Earlier choices win ties: the usual grids first.
    for (int choice : inThrees ? std::vector<int>(std::begin(kTripleRowsPerBeat), std::end(kTripleRowsPerBeat))
                               : std::vector<int>(std::begin(kEvenRowsPerBeat), std::end(kEvenRowsPerBeat)))
    {
        const double distance = std::fabs(std::log(choice * row / kDancedBeatSeconds));
        if (distance < bestDistance - 1e-9)
        {
            best = choice;
            bestDistance = distance;
        }
    }
    return best;
}

StepGrid StepGrid::Of(const ModuleNotes& song, int rowsPerBeat)
{
    StepGrid grid;
    grid.rowsPerBeat = std::max(1, rowsPerBeat);
    int lastStep = -1;
    // Whether the last kept step still takes the rows heard after it.
    bool collecting = false;
    for (size_t index = 0; index < song.rows.size(); ++index)
    {
        const ModulePlayedRow& played = song.rows[index];
        const int absolute = AbsoluteRowOf(song.orderLengths, played.order, played.row);
        if (absolute < 0 || absolute % grid.rowsPerBeat != 0)
            continue;
        if (collecting)
            grid.steps.back().endRow = index;
        const int step = absolute / grid.rowsPerBeat;
        collecting = step > lastStep;
        if (!collecting)
            continue; // a step heard again (a loop, a jump back): it and its rows are not charted
        GridStep kept;
        kept.step = static_cast<int>(grid.steps.size());
        kept.rowStep = step;
        kept.seconds = played.seconds;
        kept.firstRow = index;
        kept.endRow = index + 1;
        kept.order = played.order;
        grid.steps.push_back(kept);
        lastStep = step;
    }
    if (collecting)
        grid.steps.back().endRow = song.rows.size();
    std::vector<double> gaps;
    for (size_t index = 1; index < grid.steps.size(); ++index)
        if (grid.steps[index].rowStep == grid.steps[index - 1].rowStep + 1)
            gaps.push_back(grid.steps[index].seconds - grid.steps[index - 1].seconds);
    if (const double median = Median(gaps); median > 0.0)
        grid.secondsPerStep = median;
    return grid;
}
