#pragma once
// One line of a high-score table. Scores and times are 64-bit: a total of best scores may pass
// 2^31, and times pass 2038.
#include <cstdint>
#include <map>
#include <string>

struct HighScoreEntry
{
    std::string name; // the profile name, UTF-8
    int64_t score = 0;
    int64_t time = 0; // seconds since 1970-01-01 UTC
    // Further named values ("grade", "song"), in key order.
    std::map<std::string, std::string> extra;

    bool operator==(const HighScoreEntry&) const = default;
};

// a ranks before b: a higher score, or the same score made later.
bool RanksBefore(const HighScoreEntry& a, const HighScoreEntry& b);
