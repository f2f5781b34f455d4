#include "Game/Focus/FocusMoves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace
{
// Centres this close in height read as one row; a smaller move is no move at all.
constexpr float kRowTolerance = 12.0f;
constexpr float kMinimumMove = 4.0f;
// How much a control off to the side costs against one straight ahead.
constexpr float kSidewaysWeight = 3.0f;
// Controls drawn a little over each other still lie side by side.
constexpr float kOverlap = 8.0f;

// The distance between two spans, 0 when they overlap.
float Gap(float start1, float length1, float start2, float length2)
{
    if (start2 > start1 + length1)
        return start2 - (start1 + length1);
    if (start1 > start2 + length2)
        return start1 - (start2 + length2);
    return 0.0f;
}

struct Axis
{
    bool vertical;
    float sign; // +1 down or right
};

Axis AxisOf(FocusStep step)
{
    switch (step)
    {
    case FocusStep::Up:
        return {true, -1.0f};
    case FocusStep::Down:
        return {true, 1.0f};
    case FocusStep::Left:
        return {false, -1.0f};
    default:
        return {false, 1.0f};
    }
}

float Along(const FocusPlace& from, const FocusPlace& to, const Axis& axis)
{
    return axis.sign * (axis.vertical ? to.centre.y - from.centre.y : to.centre.x - from.centre.x);
}

// From the near edge of one control to the near edge of the other, along the step.
float Beyond(const FocusPlace& from, const FocusPlace& to, const Axis& axis)
{
    const Rectf& a = from.area;
    const Rectf& b = to.area;
    if (axis.vertical)
        return axis.sign > 0 ? b.y - (a.y + a.height) : a.y - (b.y + b.height);
    return axis.sign > 0 ? b.x - (a.x + a.width) : a.x - (b.x + b.width);
}

float Sideways(const FocusPlace& from, const FocusPlace& to, const Axis& axis)
{
    return axis.vertical ? Gap(from.area.x, from.area.width, to.area.x, to.area.width)
                         : Gap(from.area.y, from.area.height, to.area.y, to.area.height);
}

float CentreOffset(const FocusPlace& from, const FocusPlace& to, const Axis& axis)
{
    return std::fabs(axis.vertical ? to.centre.x - from.centre.x : to.centre.y - from.centre.y);
}

int Nearest(const std::vector<FocusPlace>& controls, int from, const Axis& axis)
{
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
    {
        if (i == from)
            continue;
        // Beyond the control's own edge: a button below a slider is not to its right, though its
        // middle is.
        const float beyond = Beyond(controls[from], controls[i], axis);
        if (Along(controls[from], controls[i], axis) < kMinimumMove || beyond < -kOverlap)
            continue;
        // Straight ahead first; the centres' offset only breaks ties between equal gaps.
        const float score = std::max(beyond, 0.0f) + kSidewaysWeight * Sideways(controls[from], controls[i], axis) +
                            0.01f * CentreOffset(controls[from], controls[i], axis);
        if (score < bestScore)
        {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

// Past the last row the focus comes round to the farthest control the other way, the one most in
// line with where it was.
int WrapRound(const std::vector<FocusPlace>& controls, int from, const Axis& axis)
{
    int best = -1;
    float bestAlong = 0.0f;
    float bestSideways = 0.0f;
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
    {
        if (i == from)
            continue;
        const float along = -Along(controls[from], controls[i], axis);
        const float sideways = Sideways(controls[from], controls[i], axis);
        const bool fartherRow = along > bestAlong + kRowTolerance;
        const bool sameRowMoreInLine = std::fabs(along - bestAlong) <= kRowTolerance && sideways < bestSideways;
        if (best == -1 || fartherRow || sameRowMoreInLine)
        {
            best = i;
            bestAlong = along;
            bestSideways = sideways;
        }
    }
    return best;
}
} // namespace

std::vector<int> ReadingOrder(const std::vector<FocusPlace>& controls)
{
    std::vector<int> byHeight(controls.size());
    std::iota(byHeight.begin(), byHeight.end(), 0);
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&controls](int a, int b) { return controls[a].centre.y < controls[b].centre.y; });
    // Rows grow while each centre stays near the row's first one.
    std::vector<int> order;
    size_t rowStart = 0;
    while (rowStart < byHeight.size())
    {
        size_t rowEnd = rowStart + 1;
        const float top = controls[byHeight[rowStart]].centre.y;
        while (rowEnd < byHeight.size() && controls[byHeight[rowEnd]].centre.y - top <= kRowTolerance)
            ++rowEnd;
        std::vector<int> row(byHeight.begin() + static_cast<long>(rowStart),
                             byHeight.begin() + static_cast<long>(rowEnd));
        std::stable_sort(row.begin(), row.end(),
                         [&controls](int a, int b) { return controls[a].centre.x < controls[b].centre.x; });
        order.insert(order.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return order;
}

int ChooseFocusStep(const std::vector<FocusPlace>& controls, int from, FocusStep step)
{
    if (controls.empty())
        return -1;
    const std::vector<int> order = ReadingOrder(controls);
    if (from < 0 || from >= static_cast<int>(controls.size()))
        return order.front();
    if (step == FocusStep::Next || step == FocusStep::Previous)
    {
        const auto at = std::find(order.begin(), order.end(), from) - order.begin();
        const long count = static_cast<long>(order.size());
        const long next = (at + (step == FocusStep::Next ? 1 : count - 1)) % count;
        return order[static_cast<size_t>(next)];
    }
    const Axis axis = AxisOf(step);
    const int nearest = Nearest(controls, from, axis);
    if (nearest != -1 || !axis.vertical)
        return nearest;
    const int round = WrapRound(controls, from, axis);
    // A screen with one row has nowhere to go round to.
    return round != -1 && std::fabs(Along(controls[from], controls[round], axis)) > kRowTolerance ? round : -1;
}
