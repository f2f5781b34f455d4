#include "Platform/Audio/ModuleOrders.h"

#include <libopenmpt/libopenmpt.hpp>

namespace
{
// libopenmpt hands the order list's markers through as these pattern numbers.
constexpr int kSkipMarker = 0xfffe;
} // namespace

std::vector<int> MeasureOrderLengths(const openmpt::module& module)
{
    std::vector<int> lengths;
    const int orders = module.get_num_orders();
    const int patterns = module.get_num_patterns();
    for (int order = 0; order < orders; ++order)
    {
        const int pattern = module.get_order_pattern(order);
        if (pattern == kSkipMarker)
        {
            // Played past, so the orders after it are still reached and counted.
            lengths.push_back(0);
            continue;
        }
        if (pattern < 0 || pattern >= patterns)
            break;
        const int rows = module.get_pattern_num_rows(pattern);
        if (rows <= 0)
            break;
        lengths.push_back(rows);
    }
    // Trailing skip markers lead nowhere.
    while (!lengths.empty() && lengths.back() == 0)
        lengths.pop_back();
    return lengths;
}
