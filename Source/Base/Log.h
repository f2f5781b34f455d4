#pragma once
// The engine's log: printf-style lines written to "LOG.TXT". Lines carry their own line breaks.
// Until the application names the log file (it lives in the user data directory), lines are kept
// in memory and written out when the file is opened, so nothing said at start-up is lost.
#include <string>

// Formats and writes one message. Returns its length, or the formatting result without writing
// anything when the text does not fit in 1023 characters.
int Log(const char* sourceFile, const char* format, ...) __attribute__((format(printf, 2, 3)));
void FlushLog();

// Opens (truncating) the log file; false when it cannot be created, and logging then only echoes.
bool OpenLogFile(const std::string& path);
void CloseLogFile();
// Copies every line to standard error as well (the stand-in for a debugger's output window).
void SetLogEcho(bool echo);

#define LOG(...) Log(__FILE__, __VA_ARGS__)
