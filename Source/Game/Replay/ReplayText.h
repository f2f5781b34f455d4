#pragma once
// The replay file: UTF-8 text, one field or input a line, described in the README. Reading is
// strict: anything out of place is an error naming the file and line.
#include <stdexcept>
#include <string>

#include "Game/Replay/Replay.h"

class ReplayError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::string WriteReplayText(const Replay& replay);
// where names the source in messages ("FILE"); throws ReplayError "FILE:LINE: what is wrong".
Replay ReadReplayText(const std::string& text, const std::string& where);

// Through a temporary file and a rename: a failed write leaves the old file whole. Throws
// os_error naming the path.
void SaveReplay(const std::string& path, const Replay& replay);
// Throws ReplayError naming the path when it cannot be read or is not a replay.
Replay LoadReplay(const std::string& path);
