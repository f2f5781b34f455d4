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
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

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
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return std::toupper(static_cast<unsigned char>(key[0]));
    // F1 ... F12 follow each other from 112.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' &&
        std::all_of(key.begin() + 1, key.end(), [](unsigned char c) { return std::isdigit(c); }))
    {
        const int number = std::stoi(key.substr(1));
        if (number >= 1 && number <= 12)
            return VirtualKey::F1 + number - 1;
    }
    return std::nullopt;
}

int KeyForCharacter(char32_t character)
{
    if (character >= U'a' && character <= U'z')
        return static_cast<int>(character - U'a' + U'A');
    if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
        return static_cast<int>(character);
    if (character == U' ')
        return VirtualKey::Space;
    return VirtualKey::Packet;
}

std::optional<std::u32string> DecodeUtf8(const std::string& text)
{
    std::u32string result;
    size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80)
        {
            length = 1;
            code = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            code = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            code = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            code = lead & 0x07;
        }
        else
            return std::nullopt;
        if (i + static_cast<size_t>(length) > text.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not characters.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        result.push_back(code);
        i += static_cast<size_t>(length);
    }
    return result;
}
