#pragma once
// Named profiling counters: a ProfileTimer adds the time of its scope to a counter, and each
// counter that was used writes one line with its totals to the log at exit.
#include <atomic>
#include <cstdint>

class ProfileCounter
{
public:
    // label is not copied: pass a literal.
    explicit ProfileCounter(const char* label);
    ~ProfileCounter();
    ProfileCounter(const ProfileCounter&) = delete;
    ProfileCounter& operator=(const ProfileCounter&) = delete;

    void Add(int64_t ticks);

    const char* GetLabel() const { return label; }
    int GetCalls() const { return calls.load(); }
    int64_t GetTotalTicks() const { return total.load(); }
    int64_t GetSmallestTicks() const { return smallest.load(); }
    int64_t GetLargestTicks() const { return largest.load(); }
    // The report line, as written at exit.
    int FormatReport(char* buffer, int size) const;

    // High-resolution ticks and their frequency per second.
    static int64_t Now();
    static constexpr int64_t kFrequency = 1000000000;

private:
    const char* label;
    std::atomic<int> calls{0};
    std::atomic<int64_t> total{0};
    std::atomic<int64_t> smallest{2147483647};
    std::atomic<int64_t> largest{0};
};

class ProfileTimer
{
public:
    explicit ProfileTimer(ProfileCounter& counter) : counter(counter), start(ProfileCounter::Now()) {}
    ~ProfileTimer() { counter.Add(ProfileCounter::Now() - start); }
    ProfileTimer(const ProfileTimer&) = delete;
    ProfileTimer& operator=(const ProfileTimer&) = delete;

private:
    ProfileCounter& counter;
    int64_t start;
};

#define PROFILE_CONCAT_INNER(a, b) a##b
#define PROFILE_CONCAT(a, b) PROFILE_CONCAT_INNER(a, b)
// Times the rest of the enclosing scope under label; the counter is made on first use.
#define PROFILE_SCOPE(label)                                                                                           \
    static ProfileCounter PROFILE_CONCAT(profileCounter_, __LINE__)(label);                                            \
    ProfileTimer PROFILE_CONCAT(profileTimer_, __LINE__)(PROFILE_CONCAT(profileCounter_, __LINE__))
