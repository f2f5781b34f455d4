/*
 * Checks ReadLetterKey, which turns a grid button's name into what the key does: "letter_"
 * followed by exactly one UTF-8 character types it, the lowercase words space, delete and done are
 * special keys, and every other name reads as None.
 */
#include "Game/Accounts/LetterKeys.h"

#include <gtest/gtest.h>

TEST(LetterKeysTest, ReadsWhatAKeyDoesFromItsName)
{
    using Kind = LetterKey::Kind;
    const struct
    {
        const char* name;
        Kind kind;
        char32_t character;
    } cases[] = {
        {"letter_A", Kind::Character, U'A'},
        {"letter_z", Kind::Character, U'z'},
        {"letter_7", Kind::Character, U'7'},
        {"letter_space", Kind::Character, U' '},
        {"letter_delete", Kind::Delete, 0},
        {"letter_done", Kind::Done, 0},
        // A letter beyond ASCII, in UTF-8.
        {"letter_\xc3\x96", Kind::Character, U'\u00d6'},
        // Not keys: other buttons, more than one character, nothing, malformed UTF-8.
        {"button_ok", Kind::None, 0},
        {"letter_", Kind::None, 0},
        {"letter_AB", Kind::None, 0},
        {"letter_Space", Kind::None, 0},
        {"letter_\xc3", Kind::None, 0},
        {"letters_A", Kind::None, 0},
        {"", Kind::None, 0},
    };
    for (const auto& c : cases)
    {
        const LetterKey key = ReadLetterKey(c.name);
        EXPECT_EQ(key.kind, c.kind) << c.name;
        // Every key except a typed character must report character 0.
        EXPECT_EQ(key.character, c.character) << c.name;
    }
}
