/*
 * Draws a hit-error histogram: a dark plate, the Good and Perfect bands centred on the step, one
 * bar for each non-empty bin, a line at the step, a taller mark at the mean, and then the labels.
 * Every position goes through XOf, which maps the stats' ±range onto the plot, so the bands, bars
 * and marks share one scale. GetPlotRect keeps a caption strip at the bottom, plus a heading strip
 * at the top when a heading is set. SetOffsets replaces all the stats at once.
 */
#include "Game/Timing/HitErrorGraph.h"

#include <algorithm>
#include <cstdio>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/TextDrawing.h"

namespace
{
constexpr float kMargin = 6.0f;
constexpr float kCaptionHeight = 18.0f;
} // namespace

HitErrorGraph::HitErrorGraph(const Rectf& bounds, int perfectClickMS, int goodClickMS, float depth)
    : bounds(bounds), perfectClickMS(perfectClickMS), goodClickMS(goodClickMS), depth(depth)
{
}

void HitErrorGraph::SetOffsets(const std::vector<double>& offsetsMs)
{
    stats.Clear();
    for (double offset : offsetsMs)
        stats.Add(offset);
}

Rectf HitErrorGraph::GetPlotRect() const
{
    // The height is clamped at 0 so that small bounds never give a negative rectangle. With bounds
    // 200 high and a heading, the plot is 200 - 12 - 18 - 18 = 152 high.
    const float top = heading.empty() ? 0.0f : kCaptionHeight;
    return Rectf{bounds.x + kMargin, bounds.y + kMargin + top, bounds.width - 2.0f * kMargin,
                 std::max(0.0f, bounds.height - 2.0f * kMargin - kCaptionHeight - top)};
}

float HitErrorGraph::XOf(double offsetMs) const
{
    const Rectf plot = GetPlotRect();
    const double range = stats.GetRangeMs();
    // Maps -range … +range onto 0 … 1 of the width. With the stats' 150 ms range, -150 lands on
    // the left edge, 0 in the middle and +75 at three quarters; offsets past the range sit on the
    // edges.
    const double share = (std::clamp(offsetMs, -range, range) + range) / (2.0 * range);
    return plot.x + static_cast<float>(share) * plot.width;
}

Rectf HitErrorGraph::GetBandRect(int bandMs) const
{
    const Rectf plot = GetPlotRect();
    // bandMs is a full width, so the band spans half of it on each side of the step.
    const float left = XOf(-bandMs / 2.0);
    const float right = XOf(bandMs / 2.0);
    return Rectf{left, plot.y, right - left, plot.height};
}

std::vector<Rectf> HitErrorGraph::GetBarRects() const
{
    std::vector<Rectf> bars;
    const int largest = stats.GetLargestBin();
    // No clicks means no bars, and it also keeps the height division below from dividing by zero.
    if (largest == 0)
        return bars;
    const Rectf plot = GetPlotRect();
    for (int i = 0; i < stats.GetBinCount(); ++i)
    {
        if (stats.GetBin(i) == 0)
            continue;
        const float left = XOf(stats.GetBinStartMs(i));
        const float right = XOf(stats.GetBinStartMs(i) + stats.GetBinMs());
        // The fullest bin reaches the top of the plot. Each bar is inset 1 px on both sides and
        // kept at least 1 px wide, so neighbouring bars stay apart.
        const float height = plot.height * static_cast<float>(stats.GetBin(i)) / static_cast<float>(largest);
        bars.push_back(Rectf{left + 1.0f, plot.y + plot.height - height, std::max(1.0f, right - left - 2.0f), height});
    }
    return bars;
}

std::string HitErrorGraph::GetCaption() const
{
    char caption[64];
    // Adding 0.0 turns a mean of -0.0 into +0.0, so %+ never prints "-0.0".
    std::snprintf(caption, sizeof caption, "mean %+.1f ms  spread %.1f ms", stats.GetMean() + 0.0, stats.GetSpread());
    return caption;
}

void HitErrorGraph::Draw()
{
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    if (canvas == nullptr)
        return;
    Graphics::DrawParameters fill;
    // Opaque colours throughout: the graph sits on its own plate, so it looks the same over any
    // backdrop and on every canvas.
    fill.color = {0.05f, 0.0f, 0.12f, 1.0f};
    Graphics::DrawFilledRect(bounds, fill, canvas);
    // The bands: Good in violet, Perfect in cyan over it.
    fill.color = {0.23f, 0.07f, 0.39f, 1.0f};
    Graphics::DrawFilledRect(GetBandRect(goodClickMS), fill, canvas);
    fill.color = {0.12f, 0.36f, 0.60f, 1.0f};
    Graphics::DrawFilledRect(GetBandRect(perfectClickMS), fill, canvas);

    fill.color = {1.0f, 0.85f, 0.2f, 1.0f};
    for (const Rectf& bar : GetBarRects())
        Graphics::DrawFilledRect(bar, fill, canvas);

    // The step and the mean as thin bars: every canvas fills rectangles.
    const Rectf plot = GetPlotRect();
    fill.color = {0.9f, 0.9f, 0.9f, 1.0f};
    Graphics::DrawFilledRect(Rectf{XOf(0.0) - 1.0f, plot.y, 2.0f, plot.height}, fill, canvas);
    if (stats.GetCount() > 0)
    {
        fill.color = {1.0f, 0.2f, 0.6f, 1.0f};
        Graphics::DrawFilledRect(Rectf{XOf(stats.GetMean()) - 1.0f, plot.y - 4.0f, 3.0f, plot.height + 8.0f}, fill,
                                 canvas);
    }
    if (font != nullptr)
    {
        Graphics::DrawParameters text;
        text.font = font;
        text.color = {1.0f, 1.0f, 1.0f, 1.0f};
        const float y = bounds.y + bounds.height - kCaptionHeight;
        Graphics::DrawText("early", plot.x, y, text, canvas);
        text.alignH = 2;
        Graphics::DrawText("late", plot.x + plot.width, y, text, canvas);
        text.alignH = 1;
        Graphics::DrawText(GetCaption(), plot.x + plot.width / 2.0f, y, text, canvas);
        if (!heading.empty())
            Graphics::DrawText(heading, plot.x + plot.width / 2.0f, bounds.y + kMargin - 2.0f, text, canvas);
    }
}

bool HitErrorGraph::Contains(float x, float y) const
{
    // The right and bottom edges count as outside.
    return x >= bounds.x && y >= bounds.y && x < bounds.x + bounds.width && y < bounds.y + bounds.height;
}

void HitErrorGraph::SetLocation(const Vector2f& location)
{
    // Moves the graph without resizing it.
    bounds.x = location.x;
    bounds.y = location.y;
}
