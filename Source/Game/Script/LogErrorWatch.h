#pragma once
// Reads the lines a log file gains and picks out the errors that name no file: an error a player
// meets should say which file it is about, and one that names none is a fault of the program.
#include <cstdint>
#include <string>
#include <vector>

class LogErrorWatch
{
public:
    explicit LogErrorWatch(std::string path) : path(std::move(path)) {}

    // The errors naming no file among the entries completed since the last call. An entry is a
    // line with the tab-indented lines that follow it (an exception's file, line and message); it
    // is complete when the next entry starts, or at the end when `atEnd`.
    std::vector<std::string> TakeNewErrors(bool atEnd = false);

private:
    void Judge(std::vector<std::string>& errors);

    std::string path;
    std::uintmax_t read = 0;
    std::string partial;
    std::string entry; // the entry being read, its lines joined by blanks
};

// Whether the log line reports an error (failed, could not, missing, ...).
bool IsErrorLine(const std::string& line);
// Whether the line names a file: a name with an extension, or a path. The source place of an
// exception report ("File: ../Source/...") is where the program noticed, not what the error is about.
bool NamesAFile(const std::string& line);
