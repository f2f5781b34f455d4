#pragma once
// Frame lists written as text: items separated by commas, each an index or an inclusive range
// ("0-3, 5" gives 0 1 2 3 5; "3-1" counts down). Errors name the offending token and its line and
// column.
#include <string>
#include <vector>

class FrameListParser
{
public:
    // The longest range one item may spell out; longer ones are refused rather than allocated.
    static constexpr long long kMaxRangeLength = 65536;

    // Throws AnimationParseError with the detail of the first error.
    static std::vector<int> Parse(const std::string& text);
};
