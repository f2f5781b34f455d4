#pragma once
// The text of a ".uhst" table file: "<highscorestable>", one line per entry
// (tab, <score name="…" score="…" time="…" key="value" />), "</highscorestable>". Text is UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "Game/Progress/HighScoreEntry.h"

// Escapes attribute text so that no name can break a line or the document: & " < > as entities,
// tab, line feed and carriage return as character references; other control characters are
// dropped and malformed UTF-8 becomes U+FFFD.
std::string EscapeHighScoreText(std::string_view text);
std::string FormatHighScoreTable(const std::vector<HighScoreEntry>& entries);
// Every "score" element in file order: score and time (0 when absent), name, and every other
// attribute as an extra value. Throws xml_error naming documentName when the bytes are not XML.
std::vector<HighScoreEntry> ParseHighScoreTable(std::string_view bytes, const std::string& documentName);
