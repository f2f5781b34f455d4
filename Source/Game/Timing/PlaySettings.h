#pragma once
// A player's play settings, kept in the profile file "PlaySettings.uad" as lines of "name value":
// the audio offset taken from every click's timing, the visual offset by which the dots are drawn
// ahead or behind, the keys that play the four floors (two per floor), the pad buttons that play
// them (PadFloors), the colour-blind marks and whole-number scaling of the window.
#include <array>
#include <string>

#include "Game/Timing/PadFloors.h"

struct PlaySettings
{
    static constexpr const char* kFileName = "PlaySettings.uad";
    // 1, 2, 3, 4 and D, F, J, K as virtual keys.
    static constexpr std::array<int, 8> kDefaultKeys = {49, 50, 51, 52, 68, 70, 74, 75};
    // Offsets beyond this are no delay any setup has.
    static constexpr double kMaxOffsetMs = 300.0;

    double audioOffsetMs = 0.0;  // positive: the player hears the music late
    double visualOffsetMs = 0.0; // positive: the player sees the picture late
    // keys[i] and keys[i + 4] play floor i; 0 for none.
    std::array<int, 8> keys = kDefaultKeys;
    PadFloorSet padFloors = PadFloorSet::FaceButtons;
    bool colourBlindMarks = false;
    bool wholeNumberScaling = false;

    // The floor a key plays, -1 for none.
    int FloorOfKey(int key) const;
    // The floor a pad button plays, -1 for none.
    int FloorOfPadButton(int button) const { return ::FloorOfPadButton(button, padFloors); }

    std::string ToText() const;
    // Throws engine_error naming origin and the line of the first line it cannot read.
    static PlaySettings FromText(const std::string& text, const std::string& origin);

    // The settings of the profile in directory: the defaults without a file; a damaged file is
    // logged, set aside and replaced by the defaults. An empty directory has no file.
    static PlaySettings Load(const std::string& directory);
    // Atomically; false (logged) when that fails.
    bool Save(const std::string& directory) const;
};
