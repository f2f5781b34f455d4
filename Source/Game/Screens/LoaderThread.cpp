/*
 * Start joins any earlier thread, resets the flags and runs the job through Run. Run records a
 * thrown message under the lock and then publishes ended.
 */
#include "Game/Screens/LoaderThread.h"

#include <exception>

LoaderThread::~LoaderThread()
{
    Join();
}

void LoaderThread::Start(std::function<void()> job)
{
    Join();
    ended = false;
    failed = false;
    thread = std::thread([this, job = std::move(job)] { Run(job); });
}

void LoaderThread::Run(const std::function<void()>& job)
{
    try
    {
        job();
    }
    catch (const std::exception& caught)
    {
        std::lock_guard<std::mutex> lock(errorLock);
        error = caught.what();
        // Set before the release store of ended, so a HasFailed call that sees ended also sees
        // this.
        failed = true;
    }
    catch (...)
    {
        std::lock_guard<std::mutex> lock(errorLock);
        error = "An unknown error stopped the loading.";
        failed = true;
    }
    ended.store(true, std::memory_order_release);
}

std::string LoaderThread::GetError() const
{
    std::lock_guard<std::mutex> lock(errorLock);
    return error;
}

void LoaderThread::Join()
{
    if (thread.joinable())
        thread.join();
}
