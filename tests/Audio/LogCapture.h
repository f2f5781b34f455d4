#pragma once
// Sends the log to a scratch file while it lives, so a test can read what was logged.
#include <fstream>
#include <sstream>
#include <string>

#include "Base/Log.h"
#include "Platform/TempTree.h"

class LogCapture
{
public:
    LogCapture() { OpenLogFile(folder.Path("LOG.TXT")); }
    ~LogCapture() { CloseLogFile(); }

    std::string Text()
    {
        FlushLog();
        return folder.Read("LOG.TXT");
    }
    int Count(const std::string& line)
    {
        const std::string text = Text();
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
            ++count;
        return count;
    }

private:
    TempTree folder;
};
