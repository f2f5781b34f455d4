#pragma once
// The buttons of a game pad as the engine numbers them, whatever pad or driver reports them. The
// triggers count as buttons (pulled far enough), and the left stick leaning far enough presses
// the D-pad's directions. The numbers are kept in files (replays): never renumber them.
#include <optional>
#include <string>

namespace PadButton
{
constexpr int A = 1; // the bottom face button
constexpr int B = 2; // right
constexpr int X = 3; // left
constexpr int Y = 4; // top
constexpr int Back = 5;
constexpr int Guide = 6;
constexpr int Start = 7;
constexpr int LeftStick = 8;
constexpr int RightStick = 9;
constexpr int LeftShoulder = 10;
constexpr int RightShoulder = 11;
constexpr int Up = 12;
constexpr int Down = 13;
constexpr int Left = 14;
constexpr int Right = 15;
constexpr int LeftTrigger = 16;
constexpr int RightTrigger = 17;
constexpr int Last = RightTrigger;
} // namespace PadButton

// The button's short name, as scripts write it ("a", "start", "up", "lt"); "" for no button.
std::string PadButtonName(int button);
// The button a name means, any case; the long names ("leftshoulder", "lefttrigger") are taken too.
std::optional<int> PadButtonFromName(const std::string& name);
