/*
 * Decodes and encodes UTF-8. DecodeUtf8Sequence checks one sequence at the start of some bytes.
 * The shared Decode loop walks the text with it and hands each byte that begins no well-formed
 * sequence to a lambda. The three public decoders differ only in that lambda. Encoding goes
 * through AppendUtf8, which writes one to four bytes depending on the code point's size.
 */
#include "Base/Utf8.h"

#include <optional>

Utf8Sequence DecodeUtf8Sequence(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return {lead, 1};
    size_t length = 0;
    char32_t value = 0;
    // The lead byte's high bits give the length and its remaining bits begin the value: 0xC3 gives
    // length 2 and value 3. Continuation bytes and leads from 0xF8 upward leave length 0 and are
    // rejected below.
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        value = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        value = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        value = lead & 0x07;
    }
    if (length == 0 || length > bytes.size())
        return {};
    for (size_t k = 1; k < length; ++k)
    {
        const auto continuation = static_cast<unsigned char>(bytes[k]);
        if ((continuation & 0xC0) != 0x80)
            return {};
        // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        value = value << 6 | (continuation & 0x3F);
    }
    // The smallest value each length may carry; anything less has a shorter form.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below 0x80, so it is rejected as overlong; ED A0 80 gives 0xD800, a
    // surrogate, and is rejected too.
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {value, length};
}

namespace
{
// Reads text sequence by sequence; a byte that begins no well-formed sequence goes to malformed,
// which gives what stands for it or nothing to stop. False when stopped.
template <typename Malformed> bool Decode(std::string_view text, std::u32string& result, Malformed malformed)
{
    // Each code point takes at least one byte, so the text's byte count is an upper bound on the
    // result's length.
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        // ASCII bytes skip the call and the substr.
        if (byte < 0x80)
        {
            result.push_back(byte);
            ++i;
            continue;
        }
        const Utf8Sequence sequence = DecodeUtf8Sequence(text.substr(i));
        if (sequence.length == 0)
        {
            const std::optional<char32_t> standIn = malformed(byte);
            if (!standIn)
                return false;
            result.push_back(*standIn);
            // Only the offending byte is skipped, so the bytes after it are examined again: for E2
            // 82 41, E2 fails because 41 is no continuation byte, then 82 fails on its own, and 41
            // decodes as 'A'.
            ++i;
            continue;
        }
        result.push_back(sequence.codePoint);
        i += sequence.length;
    }
    return true;
}
} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string result;
    Decode(text, result, [](unsigned char byte) { return std::optional<char32_t>(byte); });
    return result;
}

std::u32string DecodeUtf8Replacing(std::string_view text)
{
    std::u32string result;
    Decode(text, result, [](unsigned char) { return std::optional<char32_t>(kReplacementCharacter); });
    return result;
}

std::optional<std::u32string> DecodeUtf8Strictly(std::string_view text)
{
    std::u32string result;
    // The empty optional stops Decode at the first malformed byte, and the partial result is
    // dropped.
    if (!Decode(text, result, [](unsigned char) { return std::optional<char32_t>(); }))
        return std::nullopt;
    return result;
}

std::string RepairUtf8(std::string_view bytes)
{
    return EncodeUtf8(DecodeUtf8Replacing(bytes));
}

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80)
    {
        text += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        // Two-byte form: 0xE9 becomes C3 A9.
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        // Three-byte form: 0x20AC becomes E2 82 AC.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(char32_t character)
{
    std::string text;
    AppendUtf8(text, character);
    return text;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    // At least one byte per character, so the character count is a lower bound on the encoded
    // length.
    text.reserve(characters.size());
    for (char32_t c : characters)
        AppendUtf8(text, c);
    return text;
}
