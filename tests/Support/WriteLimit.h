#pragma once
// Makes the process's file writes fail past a few bytes while it lives, whatever rights the test
// runs with (a superuser writes into read-only folders): a failed write injected, not arranged.
#include <csignal>
#include <sys/resource.h>

class WriteLimit
{
public:
    explicit WriteLimit(rlim_t bytes = 4)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = bytes;
        active = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~WriteLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

    // False when the limit could not be set: the caller's write would then succeed.
    bool IsActive() const { return active; }

private:
    struct rlimit saved
    {
    };
    void (*previousHandler)(int) = SIG_DFL;
    bool active = false;
};
