#pragma once
// Runs one loading job on a second thread. Whatever the job throws is caught there and kept for
// the main thread, and the thread is always marked ended, so a broken data file can neither end
// the program behind the player's back nor leave the loading screen waiting for ever.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class LoaderThread
{
public:
    LoaderThread() = default;
    ~LoaderThread();
    LoaderThread(const LoaderThread&) = delete;
    LoaderThread& operator=(const LoaderThread&) = delete;

    void Start(std::function<void()> job);
    bool IsStarted() const { return thread.joinable(); }
    // True once the job has returned or thrown.
    bool HasEnded() const { return ended.load(std::memory_order_acquire); }
    bool HasFailed() const { return HasEnded() && failed; }
    // What the job threw; empty unless it failed.
    std::string GetError() const;
    // Waits for the thread; after HasEnded this returns at once.
    void Join();

private:
    void Run(const std::function<void()>& job);

    std::thread thread;
    std::atomic<bool> ended{false};
    bool failed = false; // written before `ended` is set
    mutable std::mutex errorLock;
    std::string error;
};
