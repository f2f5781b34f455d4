#include "Base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace
{
constexpr int kBufferSize = 1024;
constexpr size_t kMaxPendingBytes = 1 << 20;

struct LogState
{
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool opened = false; // once a file was asked for, lines are no longer kept in memory
    bool echo = false;
    std::string pending;
};

LogState& State()
{
    // Never destroyed: objects destroyed after main (the application among them) may still log.
    // The C library flushes and closes the file at exit.
    static LogState* const state = new LogState;
    return *state;
}
} // namespace

int Log(const char* /*sourceFile*/, const char* format, ...)
{
    char buffer[kBufferSize];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0 || length > kBufferSize - 1)
        return length; // an over-long message is dropped whole, never cut

    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.file != nullptr)
        std::fwrite(buffer, 1, static_cast<size_t>(length), state.file);
    else if (!state.opened && state.pending.size() < kMaxPendingBytes)
        state.pending.append(buffer, static_cast<size_t>(length));
    if (state.echo)
        std::fwrite(buffer, 1, static_cast<size_t>(length), stderr);
    return length;
}

void FlushLog()
{
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.file != nullptr)
        std::fflush(state.file);
}

bool OpenLogFile(const std::string& path)
{
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.file != nullptr)
        std::fclose(state.file);
    state.file = std::fopen(path.c_str(), "w");
    state.opened = true;
    if (state.file != nullptr && !state.pending.empty())
        std::fwrite(state.pending.data(), 1, state.pending.size(), state.file);
    state.pending.clear();
    return state.file != nullptr;
}

void CloseLogFile()
{
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.file != nullptr)
        std::fclose(state.file);
    state.file = nullptr;
}

void SetLogEcho(bool echo)
{
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.echo = echo;
}
