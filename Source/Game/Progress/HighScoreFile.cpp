/*
 * Converts high-score entries to table text and back. FormatHighScoreTable escapes every name and
 * value with EscapeHighScoreText and writes only the extra keys that IsWritableKey accepts.
 * ParseHighScoreTable walks the document with XMLParser and rebuilds an entry from each "score"
 * start element, reading its numbers with ParseInt64. Both sides use the attribute names name,
 * score and time for the fixed fields.
 */
#include "Game/Progress/HighScoreFile.h"

#include <climits>

#include "Base/MemoryStream.h"
#include "Base/Utf8.h"
#include "Base/XMLParser.h"

namespace
{
// Attribute names other than these three go into the extra values; a key that is not an XML
// name could not be read back, so it is never written.
bool IsWritableKey(const std::string& key)
{
    // An extra value under one of these names would repeat an attribute the line already carries.
    if (key.empty() || key == "name" || key == "score" || key == "time")
        return false;
    for (size_t i = 0; i < key.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(key[i]);
        // A key starts with a letter, '_', ':' or any byte from 0x80. Digits, '-' and '.' are
        // allowed only after the first byte, so "x2" is written but "2x" and "-a" are not.
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return false;
    }
    // Bytes from 0x80 pass the test above one at a time, so a key that is not well-formed UTF-8 is
    // caught by comparing it with its repaired form.
    return RepairUtf8(key) == key;
}

// C rules, as the engine reads integers: sign, digits, stop at the first other character;
// saturates instead of overflowing.
int64_t ParseInt64(std::string_view text)
{
    size_t i = 0;
    // Skips a space and every byte from tab to carriage return, which is the C whitespace set.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    uint64_t value = 0;
    // A negative number may reach 2^63 in magnitude, so INT64_MIN can be read.
    const uint64_t limit = negative ? static_cast<uint64_t>(INT64_MAX) + 1 : static_cast<uint64_t>(INT64_MAX);
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        const auto digit = static_cast<uint64_t>(text[i] - '0');
        // value * 10 + digit exceeds limit exactly when value > (limit - digit) / 10. For a
        // positive number, 922337203685477580 followed by 7 gives INT64_MAX, and followed by 8 it
        // saturates. Every later digit keeps the limit.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    if (!negative)
        return static_cast<int64_t>(value);
    // 2^63 has no positive int64_t, so INT64_MIN is returned directly.
    return value == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(value);
}
} // namespace

std::string EscapeHighScoreText(std::string_view text)
{
    // Repairing first means the byte tests below only ever meet bytes of valid characters.
    const std::string valid = RepairUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (size_t i = 0; i < valid.size(); ++i)
    {
        const char c = valid[i];
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            // The remaining control bytes and DEL are dropped. As unsigned values, UTF-8 bytes are
            // never below 0x20, so they pass through.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                break;
            // U+FFFE and U+FFFF are not XML characters: they are replaced like malformed text.
            if (static_cast<unsigned char>(c) == 0xEF && i + 2 < valid.size() &&
                static_cast<unsigned char>(valid[i + 1]) == 0xBF &&
                (static_cast<unsigned char>(valid[i + 2]) & 0xFE) == 0xBE)
            {
                out += "\xEF\xBF\xBD";
                // Skips the two continuation bytes that the replacement already stands for.
                i += 2;
                break;
            }
            out += c;
            break;
        }
    }
    return out;
}

std::string FormatHighScoreTable(const std::vector<HighScoreEntry>& entries)
{
    std::string text = "<highscorestable>\n";
    for (const HighScoreEntry& entry : entries)
    {
        // Every attribute is followed by a space, so the line ends with a space before "/>".
        text += "\t<score name=\"" + EscapeHighScoreText(entry.name) + "\" score=\"" + std::to_string(entry.score) +
                "\" time=\"" + std::to_string(entry.time) + "\" ";
        // extra is a map, so its values come out in key order. Values under unwritable keys are
        // dropped without notice.
        for (const auto& [key, value] : entry.extra)
            if (IsWritableKey(key))
                text += key + "=\"" + EscapeHighScoreText(value) + "\" ";
        text += "/>\n";
    }
    text += "</highscorestable>\n";
    return text;
}

std::vector<HighScoreEntry> ParseHighScoreTable(std::string_view bytes, const std::string& documentName)
{
    std::vector<HighScoreEntry> entries;
    Kestrum::MemoryStream stream{std::string(bytes)};
    XMLParser parser;
    // When the parser cannot open the stream, the table is empty.
    if (!parser.Open(&stream, documentName))
        return entries;
    for (; !parser.AtEnd(); parser.Advance())
    {
        const XMLParser::Element& element = parser.Current();
        // Only "score" start elements count. The root, end elements and any other element are
        // passed over, and nesting is not checked.
        if (element.kind != XMLParser::Element::StartElement || element.name != "score")
            continue;
        HighScoreEntry entry;
        for (const auto& [key, value] : element.GetAttributes())
        {
            if (key == "name")
                entry.name = std::string(value);
            else if (key == "score")
                entry.score = ParseInt64(value);
            else if (key == "time")
                entry.time = ParseInt64(value);
            else
                entry.extra[std::string(key)] = std::string(value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
