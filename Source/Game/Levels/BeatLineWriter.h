#pragma once
// Writes a beat line back in the format the "beatline" tag reads: a "resources" root with one
// "beatline" element (name, rowsPerBeat, loopPoint only when looping) and one "beat" per stored
// step in ascending order. A random beat is written by its randomizer's name, followed by one
// "choice1" child per choice of that randomizer, which the reader ignores: they only document it.
#include <string>

#include "Framework/Name.h"

class BeatLine;

// The document as text.
std::string FormatBeatLine(const BeatLine& line);
// Where the editor keeps a line below a folder: folder/config/beatlines/<name>.xml. Throws
// engine_error for a name that is no plain file name (empty, ".", "..", or with a slash).
std::string BeatLineFilePath(const std::string& folder, const Name& lineName);
// Writes the document to path atomically, making the missing folders. Throws engine_error whose
// file is the path, whose line is the writer's row + 1 and whose message is the writer's
// description of the failure.
void SaveBeatLine(const BeatLine& line, const std::string& path);
