/*
 * Turns the key names of a script and the characters it types into virtual-key numbers. Names are
 * matched without regard to case, against the named keys, single letters and digits, and F1 to
 * F12; typed characters map to their letter, digit or Space key.
 */
#include "Game/Script/ScriptKeys.h"

#include "Platform/VirtualKeys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace
{
std::string Lower(std::string text)
{
    // Matching is case-blind: "ESCAPE", "Escape" and "escape" are all the same key.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Several keys have two names: "esc" and "escape", "ctrl" and "control", "pgup" and "pageup",
// "pgdn" and "pagedown", "return" and "enter".
constexpr std::array<std::pair<const char*, int>, 24> kNamedKeys{{
    {"backspace", VirtualKey::Back}, {"tab", VirtualKey::Tab},       {"return", VirtualKey::Return},
    {"enter", VirtualKey::Return},   {"shift", VirtualKey::Shift},   {"control", VirtualKey::Control},
    {"alt", VirtualKey::Menu},       {"pause", VirtualKey::Pause},   {"escape", VirtualKey::Escape},
    {"space", VirtualKey::Space},    {"pageup", VirtualKey::Prior},  {"pagedown", VirtualKey::Next},
    {"end", VirtualKey::End},        {"home", VirtualKey::Home},     {"left", VirtualKey::Left},
    {"up", VirtualKey::Up},          {"right", VirtualKey::Right},   {"down", VirtualKey::Down},
    {"insert", VirtualKey::Insert},  {"delete", VirtualKey::Delete}, {"esc", VirtualKey::Escape},
    {"ctrl", VirtualKey::Control},   {"pgup", VirtualKey::Prior},    {"pgdn", VirtualKey::Next},
}};
} // namespace

std::optional<int> KeyFromName(const std::string& name)
{
    const std::string key = Lower(name);
    for (const auto& [keyName, number] : kNamedKeys)
        if (key == keyName)
            return number;
    // A single letter or digit is its own upper-case character code, so "w" gives 'W'.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return std::toupper(static_cast<unsigned char>(key[0]));
    // F1 ... F12 follow each other from 112.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' &&
        std::all_of(key.begin() + 1, key.end(), [](unsigned char c) { return std::isdigit(c); }))
    {
        // At most two digits reach stoi, so it cannot overflow; "f0" and "f13" pass the digit test
        // but fall outside 1 to 12.
        const int number = std::stoi(key.substr(1));
        if (number >= 1 && number <= 12)
            return VirtualKey::F1 + number - 1;
    }
    // Unknown names give nothing; the caller decides what to do.
    return std::nullopt;
}

int KeyForCharacter(char32_t character)
{
    // 'q' gives 'Q', the same key as "key q".
    if (character >= U'a' && character <= U'z')
        return static_cast<int>(character - U'a' + U'A');
    if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
        return static_cast<int>(character);
    if (character == U' ')
        return VirtualKey::Space;
    // Any other character, such as punctuation or non-ASCII text, gets VirtualKey::Packet; the
    // key-down event still carries the character itself.
    return VirtualKey::Packet;
}
