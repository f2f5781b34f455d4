#pragma once
// Sends the log to a scratch file while it lives, so a test can read what the code under test
// logged. One at a time: the log has one file.
#include <stdexcept>
#include <string>

#include "Base/Log.h"
#include "Platform/TempTree.h"

class LogCapture
{
public:
    LogCapture()
    {
        if (!OpenLogFile(folder.Path("LOG.TXT")))
            throw std::runtime_error("cannot open a log file in " + folder.Root());
    }
    ~LogCapture() { CloseLogFile(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const
    {
        FlushLog();
        return folder.Read("LOG.TXT");
    }
    bool Contains(const std::string& text) const { return Text().find(text) != std::string::npos; }
    // How often text stands in the log, counting runs that do not overlap.
    int Count(const std::string& text) const
    {
        const std::string log = Text();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++count;
        return count;
    }

private:
    TempTree folder;
};
