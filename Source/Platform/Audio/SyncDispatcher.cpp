#include "Platform/Audio/SyncDispatcher.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <pthread.h>
#include <sched.h>

namespace
{
bool Later(const AudioEvent& a, const AudioEvent& b)
{
    if (a.event.frame != b.event.frame)
        return a.event.frame > b.event.frame;
    return a.sequence > b.sequence;
}
} // namespace

SyncDispatcher::SyncDispatcher(Deliver deliver) : deliver(std::move(deliver))
{
    sem_init(&wake, 0, 0);
}

SyncDispatcher::~SyncDispatcher()
{
    StopThread();
    sem_destroy(&wake);
}

void SyncDispatcher::Push(AudioEvent event)
{
    bool first = false;
    {
        std::lock_guard<PriorityInheritanceMutex> lock(queueMutex);
        event.sequence = nextSequence++;
        queue.push_back(event);
        std::push_heap(queue.begin(), queue.end(), Later);
        first = queue.front().sequence == event.sequence;
    }
    if (first)
        sem_post(&wake); // the thread may be waiting for a later event
}

bool SyncDispatcher::PopDue(uint64_t endFrame, bool byTime, AudioEvent& event)
{
    std::lock_guard<PriorityInheritanceMutex> lock(queueMutex);
    if (queue.empty())
        return false;
    const AudioEvent& top = queue.front();
    if (byTime ? (top.timed && AudioClock::now() < top.heardAt) : top.event.frame >= endFrame)
        return false;
    std::pop_heap(queue.begin(), queue.end(), Later);
    event = queue.back();
    queue.pop_back();
    return true;
}

void SyncDispatcher::DeliverUpTo(uint64_t endFrame)
{
    AudioEvent event;
    while (PopDue(endFrame, false, event))
    {
        std::lock_guard<std::recursive_mutex> delivering(deliveryMutex);
        deliver(event);
    }
}

void SyncDispatcher::StartThread()
{
    if (thread.joinable())
        return;
    {
        std::lock_guard<PriorityInheritanceMutex> lock(queueMutex);
        stopping = false;
    }
    thread = std::thread([this] { ThreadMain(); });
    // Steps must reach the game within a millisecond of being heard, also on a busy machine. The
    // thread only waits and stores a few values, so real-time scheduling cannot starve anything;
    // where the system refuses it (the usual case for a desktop user) the thread stays as it is.
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    realTimeScheduled = pthread_setschedparam(thread.native_handle(), SCHED_FIFO, &param) == 0;
}

void SyncDispatcher::StopThread()
{
    if (!thread.joinable())
        return;
    {
        std::lock_guard<PriorityInheritanceMutex> lock(queueMutex);
        stopping = true;
    }
    sem_post(&wake);
    thread.join();
}

void SyncDispatcher::ThreadMain()
{
    std::unique_lock<PriorityInheritanceMutex> lock(queueMutex);
    while (!stopping)
    {
        if (queue.empty())
        {
            lock.unlock();
            while (sem_wait(&wake) != 0 && errno == EINTR)
            {
            }
            lock.lock();
            continue;
        }
        // A copy: the queue may grow, and move its events, while the lock is let go to wait.
        const AudioClock::time_point due = queue.front().heardAt;
        if (queue.front().timed && AudioClock::now() < due)
        {
            lock.unlock();
            WaitUntil(due);
            lock.lock();
            continue;
        }
        std::pop_heap(queue.begin(), queue.end(), Later);
        AudioEvent event = queue.back();
        queue.pop_back();
        lock.unlock();
        {
            std::lock_guard<std::recursive_mutex> delivering(deliveryMutex);
            deliver(event);
        }
        lock.lock();
    }
}

void SyncDispatcher::WaitUntil(AudioClock::time_point due)
{
    // The steady clock is CLOCK_MONOTONIC; a post or the time coming ends the wait.
    static_assert(AudioClock::is_steady);
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count();
    const timespec until{static_cast<time_t>(since / 1000000000), static_cast<long>(since % 1000000000)};
    while (sem_clockwait(&wake, CLOCK_MONOTONIC, &until) != 0 && errno == EINTR)
    {
    }
}

void SyncDispatcher::Discard(uint32_t music)
{
    std::lock_guard<PriorityInheritanceMutex> lock(queueMutex);
    queue.erase(std::remove_if(queue.begin(), queue.end(), [music](const AudioEvent& e) { return e.music == music; }),
                queue.end());
    std::make_heap(queue.begin(), queue.end(), Later);
}

size_t SyncDispatcher::GetPendingCount()
{
    std::lock_guard<PriorityInheritanceMutex> lock(queueMutex);
    return queue.size();
}
