#pragma once
// Which pad buttons play the four floors. The floors sit round the board's centre: green bottom
// left, purple top right, yellow top left, blue bottom right. The main set is either the face
// buttons or the D-pad (a play setting), each button on the floor on its side: X / left green,
// Y / up yellow, B / right purple, A / down blue. The shoulder buttons and the triggers are a
// second set, always: the bumpers the top floors, the triggers the bottom ones.
#include <array>
#include <optional>
#include <string>

enum class PadFloorSet
{
    FaceButtons,
    DPad,
};

// The floor a PadButton plays, -1 for none.
int FloorOfPadButton(int button, PadFloorSet set);
// The main set's button of each floor.
std::array<int, 4> PadButtonsOfFloors(PadFloorSet set);
// "face" or "dpad", as files keep it.
const char* PadFloorSetWord(PadFloorSet set);
std::optional<PadFloorSet> PadFloorSetFromWord(const std::string& word);
// How the settings screen shows the set, floor by floor, and the second set.
std::string DescribePadFloors(PadFloorSet set);
std::string DescribeSecondPadSet();
