#pragma once
// Runs the real program for a benchmark: its output thrown away, no shell between (the arguments
// go as they are), the dummy sound driver; its exit status (-1 when it could not run or did not
// exit), wall time and peak resident set size.
#include <chrono>
#include <string>
#include <vector>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

struct ProgramRun
{
    int status = -1;
    double seconds = 0.0;
    long peakKilobytes = 0;
};

inline ProgramRun RunProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ProgramRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WEXITSTATUS(status);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}
