#pragma once
// The keys of the name dialog's letter grid, read from their button names: letter_<character>
// types that character, letter_space a space, letter_delete takes back the last one and
// letter_done confirms the name. The layout names the keys; the dialog needs no list of them.
#include <string_view>

struct LetterKey
{
    enum class Kind
    {
        None, // not a key of the grid
        Character,
        Delete,
        Done,
    };
    Kind kind = Kind::None;
    char32_t character = 0;
};

LetterKey ReadLetterKey(std::string_view buttonName);
