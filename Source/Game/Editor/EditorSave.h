#pragma once
// Saving the edited line into the player's own folder (never the program's, which may be
// read-only): <user data>/config/beatlines/<name>.xml, written atomically. The data index lists
// that folder after the shipped data, so the saved line wins over a shipped line of its name.
#include <string>

struct EditorState;

// Saves the state's edited line below userDirectory. On success the modified flag is cleared and
// the text is empty; on failure the flag stays set and the text says what failed, naming the file.
// Nothing is written without an edited line.
std::string SaveEditedLine(EditorState& state, const std::string& userDirectory);
