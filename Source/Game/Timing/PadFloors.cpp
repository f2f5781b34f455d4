/*
 * Maps pad buttons to the four floors in one of two main layouts, face buttons or D-pad. A second
 * set of shoulder and trigger buttons maps to the floors whichever layout is chosen. The file also
 * provides the words for saving a layout and the text that describes one.
 */
#include "Game/Timing/PadFloors.h"

#include "Platform/PadButtons.h"

#include <cctype>

namespace
{
// All four arrays are indexed by floor, so one index gives a floor's colour and its button in each
// set.
constexpr std::array<const char*, 4> kFloorColours = {"green", "purple", "yellow", "blue"};
constexpr std::array<int, 4> kFaceButtons = {PadButton::X, PadButton::B, PadButton::Y, PadButton::A};
constexpr std::array<int, 4> kDPad = {PadButton::Left, PadButton::Right, PadButton::Up, PadButton::Down};
constexpr std::array<int, 4> kSecondSet = {PadButton::LeftTrigger, PadButton::RightShoulder, PadButton::LeftShoulder,
                                           PadButton::RightTrigger};

// "X green, Y yellow, ...": round the board as it is seen, the left floors, then the right ones.
std::string FloorList(const std::array<int, 4>& buttons, bool capitals)
{
    std::string text;
    // The floors are listed in the order 2, 0, 1, 3.
    for (const size_t floor : {size_t{2}, size_t{0}, size_t{1}, size_t{3}})
    {
        std::string name = PadButtonName(buttons[floor]);
        if (capitals)
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text += (text.empty() ? "" : ", ") + name + " " + kFloorColours[floor];
    }
    return text;
}
} // namespace

std::array<int, 4> PadButtonsOfFloors(PadFloorSet set)
{
    return set == PadFloorSet::DPad ? kDPad : kFaceButtons;
}

int FloorOfPadButton(int button, PadFloorSet set)
{
    const std::array<int, 4> main = PadButtonsOfFloors(set);
    for (size_t floor = 0; floor < 4; ++floor)
        if (main[floor] == button || kSecondSet[floor] == button)
            return static_cast<int>(floor);
    return -1;
}

const char* PadFloorSetWord(PadFloorSet set)
{
    return set == PadFloorSet::DPad ? "dpad" : "face";
}

std::optional<PadFloorSet> PadFloorSetFromWord(const std::string& word)
{
    // Only these exact lowercase words parse; any other word gives no set.
    if (word == "face")
        return PadFloorSet::FaceButtons;
    if (word == "dpad")
        return PadFloorSet::DPad;
    return std::nullopt;
}

std::string DescribePadFloors(PadFloorSet set)
{
    std::string text = set == PadFloorSet::DPad ? "D-pad" : "face buttons";
    const std::array<int, 4> main = PadButtonsOfFloors(set);
    // Face-button names are upper-cased, while D-pad names are kept as PadButtonName gives them.
    return text + ":  " + FloorList(main, set == PadFloorSet::FaceButtons);
}

std::string DescribeSecondPadSet()
{
    return FloorList(kSecondSet, true);
}
