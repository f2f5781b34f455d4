/*
 * Converts between a list of step rows and compact text of runs written "row+count", where the
 * rows of a run lie rowsPerBeat apart. Formatting joins consecutive rows that are exactly one
 * rowsPerBeat apart. Parsing expands each run again and rejects the whole text at the first
 * malformed or out-of-bounds run.
 */
#include "Game/Levels/HeardStepRows.h"

#include <charconv>

namespace
{
// Beyond this a file asks for more steps than any song has.
constexpr long kMostSteps = 1000000;
} // namespace

std::string FormatHeardStepRows(const std::vector<int>& rows, int rowsPerBeat)
{
    std::string text;
    size_t first = 0;
    while (first < rows.size())
    {
        size_t end = first + 1;
        // For example, with rowsPerBeat 4, the rows {0, 4, 8, 20} give "0+3 20+1".
        while (end < rows.size() && rows[end] == rows[end - 1] + rowsPerBeat)
            ++end;
        if (!text.empty())
            text += ' ';
        text += std::to_string(rows[first]) + "+" + std::to_string(end - first);
        first = end;
    }
    return text;
}

bool ParseHeardStepRows(std::string_view text, int rowsPerBeat, std::vector<int>& rows)
{
    rows.clear();
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end)
    {
        if (*at == ' ')
        {
            ++at;
            continue;
        }
        int row = 0;
        int count = 0;
        auto parsed = std::from_chars(at, end, row);
        // The first number must run directly into '+'; a leading '-' is parsed here and rejected
        // as a negative row below.
        if (parsed.ec != std::errc() || parsed.ptr == end || *parsed.ptr != '+')
            break;
        parsed = std::from_chars(parsed.ptr + 1, end, count);
        // Each run must start above the last row already expanded.
        const bool rising = rows.empty() || row > rows.back();
        if (parsed.ec != std::errc() || row < 0 || count < 1 || !rising ||
            static_cast<long>(rows.size()) + count > kMostSteps ||
            static_cast<long long>(row) + static_cast<long long>(count) * rowsPerBeat > 0x7fffffffLL)
            break;
        for (int k = 0; k < count; ++k)
            rows.push_back(row + k * rowsPerBeat);
        at = parsed.ptr;
    }
    // Any break leaves unread text; the rows are then cleared, so a caller never sees a partial
    // list. Empty text succeeds with no rows.
    if (at < end)
    {
        rows.clear();
        return false;
    }
    return true;
}
