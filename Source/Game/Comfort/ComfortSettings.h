#pragma once
// A player's comfort settings, kept in the profile file "ComfortSettings.uad" as lines of
// "name value": reduced flashing (0 or 1), reduced motion (0 or 1) and the text size in percent
// (100, 125 or 150). A line that cannot be read leaves its setting at the default and is logged
// with the file and line, so one bad value never costs the player the others.
#include <array>
#include <string>

struct ComfortSettings
{
    static constexpr const char* kFileName = "ComfortSettings.uad";
    static constexpr std::array<int, 3> kTextSizes = {100, 125, 150};

    bool reducedFlashing = false;
    bool reducedMotion = false;
    int textSizePercent = 100; // one of kTextSizes

    bool operator==(const ComfortSettings& other) const
    {
        return reducedFlashing == other.reducedFlashing && reducedMotion == other.reducedMotion &&
               textSizePercent == other.textSizePercent;
    }
    bool operator!=(const ComfortSettings& other) const { return !(*this == other); }

    std::string ToText() const;
    // origin names the text in the log lines of what it cannot read.
    static ComfortSettings FromText(const std::string& text, const std::string& origin);

    // The settings of the profile in directory: the defaults without a directory or a file.
    static ComfortSettings Load(const std::string& directory);
    // Atomically; false (logged) when that fails or there is no directory.
    bool Save(const std::string& directory) const;
};
