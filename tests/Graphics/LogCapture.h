/*
 * The constructor creates a unique file with mkstemp, closes the descriptor it returns, and points
 * the log at that path. The destructor closes the log and deletes the file. Text flushes the log
 * first, so lines still buffered are read back, and Contains and Count search the whole text.
 */
#pragma once
// Captures what the code under test writes to the log, through a temporary log file.
#include "Base/Log.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class LogCapture
{
public:
    LogCapture()
    {
        char name[] = "/tmp/zembrala-graphics-logXXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor >= 0)
        {
            close(descriptor);
        }
        path = name;
        OpenLogFile(path);
    }
    ~LogCapture()
    {
        CloseLogFile();
        std::remove(path.c_str());
    }

    std::string Text() const
    {
        FlushLog();
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool Contains(const std::string& line) const { return Text().find(line) != std::string::npos; }
    int Count(const std::string& line) const
    {
        const std::string text = Text();
        int count = 0;
        // The search resumes one character past each hit, so overlapping matches all count: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        {
            ++count;
        }
        return count;
    }

private:
    std::string path;
};
