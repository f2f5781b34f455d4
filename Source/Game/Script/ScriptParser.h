#pragma once
// Reads a --script file: one command per line, "TIME COMMAND ARGS...", '#' starting a comment.
#include "Game/Script/ScriptCommand.h"

#include <stdexcept>
#include <string>

// A script that cannot be read or understood; the text names the file and, where there is one,
// the line ("demo.txt:4: ...").
class ScriptError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The commands of the text, in order. Throws ScriptError at the first malformed line.
Script ParseScript(const std::string& text, const std::string& fileName);
// Reads and parses the file; throws ScriptError when it cannot be read.
Script LoadScript(const std::string& path);
