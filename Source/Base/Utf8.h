#pragma once
// UTF-8 to and from code points: the one codec behind fonts, text formats, text fields and the
// window's text input.
#include <cstddef>
#include <string>
#include <string_view>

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

void AppendUtf8(std::string& text, char32_t character);
std::string EncodeUtf8(char32_t character);
std::string EncodeUtf8(std::u32string_view characters);
