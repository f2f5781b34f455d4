#pragma once
// UTF-8 to and from code points: the one codec behind fonts, text formats, text fields, the
// window's text input, scripts and the names in the players' files. Decoding comes in three
// kinds for what a malformed byte should become: itself, U+FFFD, or a refusal of the whole text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

constexpr char32_t kReplacementCharacter = 0xFFFD;

// One well-formed sequence read from the start of some bytes.
struct Utf8Sequence
{
    char32_t codePoint = 0;
    // 0 when the bytes are empty or do not begin with a well-formed sequence: a stray
    // continuation byte, a cut-off sequence, an overlong form, a surrogate or a value past U+10FFFF.
    size_t length = 0;
};

Utf8Sequence DecodeUtf8Sequence(std::string_view bytes);

// The code points of UTF-8 text; a malformed byte stands for itself (as Latin-1), so nothing is lost.
std::u32string DecodeUtf8(std::string_view text);
// The code points of UTF-8 text; each byte that begins no well-formed sequence becomes U+FFFD, and
// the next well-formed sequence after it is read as it is.
std::u32string DecodeUtf8Replacing(std::string_view text);
// The code points of text that must be UTF-8 throughout; nothing when any sequence is malformed.
std::optional<std::u32string> DecodeUtf8Strictly(std::string_view text);
// Any bytes as valid UTF-8, by DecodeUtf8Replacing: well-formed text comes back unchanged.
std::string RepairUtf8(std::string_view bytes);

void AppendUtf8(std::string& text, char32_t character);
std::string EncodeUtf8(char32_t character);
std::string EncodeUtf8(std::u32string_view characters);
