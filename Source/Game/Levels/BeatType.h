#pragma once
// What a beat carries, and the words that name it in beat-line files.
#include <string_view>

enum class BeatType : int
{
    None = 0,
    Plain = 1,
    Score = 2,
    Keyboard = 3,
    Shoe = 4,
    Cube = 5,
    Glasses = 6,
    Guitar = 7,
    Super = 8,
};

// The colour of a beat is the index of the floor it must be clicked on (0 to 3), or this.
constexpr int kAnyFloor = 4;
constexpr int kFloorCount = 4;

// Exact, case-sensitive; the empty word and every word not known read as Plain.
BeatType BeatTypeFromWord(std::string_view word);
// The word the editor writes; "plain" for values out of range.
const char* BeatTypeWord(BeatType type);
// Keyboard to Guitar: the symbols that are collected into sets.
bool IsSetSymbolType(BeatType type);
// True for 0 to 3 and kAnyFloor.
inline bool IsValidBeatColor(int color)
{
    return color >= 0 && color <= kAnyFloor;
}
