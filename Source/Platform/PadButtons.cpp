/*
 * Converts the engine's pad button numbers to and from the names scripts use, through one table
 * that both lookups scan in order. A number finds its first entry, and a name is matched
 * regardless of case.
 */
#include "Platform/PadButtons.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace
{
// Short names first: they are the ones written back.
constexpr std::array<std::pair<const char*, int>, 21> kNames = {{
    {"a", PadButton::A},
    {"b", PadButton::B},
    {"x", PadButton::X},
    {"y", PadButton::Y},
    {"back", PadButton::Back},
    {"guide", PadButton::Guide},
    {"start", PadButton::Start},
    {"ls", PadButton::LeftStick},
    {"rs", PadButton::RightStick},
    {"lb", PadButton::LeftShoulder},
    {"rb", PadButton::RightShoulder},
    {"up", PadButton::Up},
    {"down", PadButton::Down},
    {"left", PadButton::Left},
    {"right", PadButton::Right},
    {"lt", PadButton::LeftTrigger},
    {"rt", PadButton::RightTrigger},
    {"leftshoulder", PadButton::LeftShoulder},
    {"rightshoulder", PadButton::RightShoulder},
    {"lefttrigger", PadButton::LeftTrigger},
    {"righttrigger", PadButton::RightTrigger},
}};
} // namespace

std::string PadButtonName(int button)
{
    // The first match wins, so buttons with two names give the short one: 16 gives "lt", not
    // "lefttrigger". Numbers absent from the table, 0 included, give "".
    for (const auto& [name, number] : kNames)
        if (number == button)
            return name;
    return {};
}

std::optional<int> PadButtonFromName(const std::string& name)
{
    // Lowering once lets "LB" and "Lb" both find "lb"; the cast to unsigned char keeps tolower
    // defined for bytes above 127.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [known, number] : kNames)
        if (lower == known)
            return number;
    // A name in no entry of the table gives no button.
    return std::nullopt;
}
