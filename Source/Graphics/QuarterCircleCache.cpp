/*
 * Builds and keeps tables of points on a quarter circle, indexed by twice the rounded radius, for
 * reuse across calls.
 */
#include "Graphics/QuarterCircleCache.h"

#include <cmath>
#include <numbers>

namespace Graphics
{
namespace
{
// Radii beyond this share the last table: a larger circle would cover far more than the screen.
constexpr int kLargestIndex = 1 << 16;
} // namespace

float QuarterCircleCache::RoundRadius(float radius)
{
    // Written as a negated comparison so that NaN also maps to 0.
    if (!(radius > 0.0f))
    {
        return 0.0f;
    }
    const float clamped = std::min(radius, kLargestIndex / 2.0f);
    // Rounds to the nearest 0.5 after clamping to 32768: 3.3 gives round(6.6) / 2 = 3.5, while 0.2
    // gives 0 and an empty table.
    return std::round(clamped * 2.0f) / 2.0f;
}

std::vector<std::unique_ptr<std::vector<Vector2f>>>& QuarterCircleCache::Tables()
{
    static std::vector<std::unique_ptr<std::vector<Vector2f>>> tables;
    return tables;
}

const std::vector<Vector2f>& QuarterCircleCache::Get(float radius)
{
    static const std::vector<Vector2f> empty;
    const float rounded = RoundRadius(radius);
    const int index = static_cast<int>(rounded * 2.0f);
    if (index <= 0)
    {
        return empty;
    }
    auto& tables = Tables();
    if (static_cast<size_t>(index) >= tables.size())
    {
        // Grows in blocks of 256 slots: index 7 makes 256 slots and index 300 makes 512. Tables
        // are held by pointer, so references already returned survive the resize.
        tables.resize((static_cast<size_t>(index) / 256 + 1) * 256);
    }
    std::unique_ptr<std::vector<Vector2f>>& table = tables[static_cast<size_t>(index)];
    if (table == nullptr)
    {
        table = std::make_unique<std::vector<Vector2f>>();
        // Gives about one point per unit of arc: radius 3.5 gives n = ceil(5.50) = 6 and seven
        // points from (3.5, 0) to (0, 3.5).
        const int n = static_cast<int>(std::ceil(std::numbers::pi * rounded / 2.0));
        for (int k = 0; k <= n; ++k)
        {
            const double angle = (std::numbers::pi / 2.0) * (static_cast<double>(k) / n);
            table->push_back(
                {static_cast<float>(rounded * std::cos(angle)), static_cast<float>(rounded * std::sin(angle))});
        }
    }
    return *table;
}

} // namespace Graphics
