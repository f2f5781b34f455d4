/*
 * Turns a grid button's name into a key. A name without the letter_ prefix is no key. The words
 * space, delete and done map to their own kinds. Anything else must decode as exactly one UTF-8
 * character.
 */
#include "Game/Accounts/LetterKeys.h"

#include "Base/Utf8.h"

namespace
{
constexpr std::string_view kPrefix = "letter_";
} // namespace

LetterKey ReadLetterKey(std::string_view buttonName)
{
    // With position 0, substr clamps to the name's length, so a name shorter than the prefix
    // simply fails the comparison.
    if (buttonName.substr(0, kPrefix.size()) != kPrefix)
        return {};
    const std::string_view key = buttonName.substr(kPrefix.size());
    if (key == "space")
        return {LetterKey::Kind::Character, U' '};
    if (key == "delete")
        return {LetterKey::Kind::Delete, 0};
    if (key == "done")
        return {LetterKey::Kind::Done, 0};
    // One character, in UTF-8: a grid may hold letters beyond ASCII.
    const Utf8Sequence sequence = DecodeUtf8Sequence(key);
    // Rejects text that does not decode and anything longer than one character. For letter_ab, 'a'
    // decodes with length 1, but the key's size is 2.
    if (sequence.length == 0 || sequence.length != key.size())
        return {};
    return {LetterKey::Kind::Character, sequence.codePoint};
}
