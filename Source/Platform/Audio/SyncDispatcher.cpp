#include "Platform/Audio/SyncDispatcher.h"

#include <algorithm>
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

SyncDispatcher::SyncDispatcher(Deliver deliver) : deliver(std::move(deliver)) {}

SyncDispatcher::~SyncDispatcher()
{
    StopThread();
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
        wake.notify_one(); // the thread may be waiting for a later event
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
    wake.notify_all();
    thread.join();
}

void SyncDispatcher::ThreadMain()
{
    std::unique_lock<PriorityInheritanceMutex> lock(queueMutex);
    while (!stopping)
    {
        if (queue.empty())
        {
            wake.wait(lock);
            continue;
        }
        // A copy: the queue may grow, and move its events, while the lock is let go to wait.
        const AudioClock::time_point due = queue.front().heardAt;
        if (queue.front().timed && AudioClock::now() < due)
        {
            wake.wait_until(lock, due);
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
