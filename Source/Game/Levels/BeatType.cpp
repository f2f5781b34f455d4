/*
 * Maps beat types to and from their words. Reading searches a table that also accepts older shape
 * and object spellings. Writing indexes a table holding one word per enum value.
 */
#include "Game/Levels/BeatType.h"

#include <array>

namespace
{
struct TypeWord
{
    std::string_view word;
    BeatType type;
};

// Older data names the symbols by shape or by object; both spellings stay readable.
constexpr std::array<TypeWord, 17> kReadWords = {{
    {"none", BeatType::None},
    {"plain", BeatType::Plain},
    {"score", BeatType::Score},
    {"star", BeatType::Keyboard},
    {"keyboard", BeatType::Keyboard},
    {"square", BeatType::Shoe},
    {"cassette", BeatType::Shoe},
    {"shoe", BeatType::Shoe},
    {"circle", BeatType::Cube},
    {"boombox", BeatType::Cube},
    {"cube", BeatType::Cube},
    {"heart", BeatType::Glasses},
    {"glasses", BeatType::Glasses},
    {"diamond", BeatType::Guitar},
    {"guitar", BeatType::Guitar},
    {"super", BeatType::Super},
    {"", BeatType::Plain},
}};

constexpr std::array<const char*, 9> kWrittenWords = {"none", "plain",   "score",  "keyboard", "shoe",
                                                      "cube", "glasses", "guitar", "super"};
} // namespace

BeatType BeatTypeFromWord(std::string_view word)
{
    // Linear search in table order; the first exact match wins, and a word in no entry falls
    // through to Plain.
    for (const TypeWord& entry : kReadWords)
    {
        if (entry.word == word)
            return entry.type;
    }
    return BeatType::Plain;
}

const char* BeatTypeWord(BeatType type)
{
    // kWrittenWords is indexed by the enum's value, so its order must follow BeatType's numbering
    // 0 to 8; for example, Shoe (4) gives "shoe".
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(kWrittenWords.size()))
        return "plain";
    return kWrittenWords[static_cast<size_t>(index)];
}

bool IsSetSymbolType(BeatType type)
{
    // Relies on Keyboard to Guitar being the consecutive values 3 to 7.
    return type >= BeatType::Keyboard && type <= BeatType::Guitar;
}
