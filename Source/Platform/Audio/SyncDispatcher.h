#pragma once
// Holds the module events the mixer found while mixing until they are heard, then hands them on.
// A real device mixes a buffer ahead of the speakers; delivering at mixing time would bring every
// step early. With a real-time device a thread of its own wakes at each event's heard time; with a
// pulled device the events go out when the device reports their frame heard.
#include <cstdint>
#include <functional>
#include <mutex>
#include <semaphore.h>
#include <thread>
#include <vector>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/ModulePlayer.h"
#include "Platform/Audio/PriorityInheritanceMutex.h"

struct AudioEvent
{
    ModuleEvent event;
    uint32_t music = 0; // the music handle it belongs to
    uint32_t epoch = 0; // the music's epoch when mixed; a seek or stop since makes it stale
    bool timed = false;
    AudioClock::time_point heardAt{};
    uint64_t sequence = 0; // keeps events of one frame in the order they were found
};

class SyncDispatcher
{
public:
    using Deliver = std::function<void(const AudioEvent&)>;

    explicit SyncDispatcher(Deliver deliver);
    ~SyncDispatcher();

    SyncDispatcher(const SyncDispatcher&) = delete;
    SyncDispatcher& operator=(const SyncDispatcher&) = delete;

    // Called while mixing.
    void Push(AudioEvent event);
    // Delivers, on the calling thread and in order, every event whose frame is before endFrame.
    void DeliverUpTo(uint64_t endFrame);
    // Starts or stops the thread that delivers timed events at their heard time.
    void StartThread();
    void StopThread();
    // Drops the waiting events of one music (after a seek, a stop or when it is freed).
    void Discard(uint32_t music);
    size_t GetPendingCount();
    // Whether the system granted the delivery thread real-time scheduling.
    bool IsRealTimeScheduled() const { return realTimeScheduled; }

    // Held while events are handed on; waiting for it makes sure no delivery is under way. It is
    // recursive, so a sync callback may itself change syncs.
    std::recursive_mutex& GetDeliveryMutex() { return deliveryMutex; }

private:
    void ThreadMain();
    void WaitUntil(AudioClock::time_point due);
    bool PopDue(uint64_t endFrame, bool byTime, AudioEvent& event);

    Deliver deliver;
    PriorityInheritanceMutex queueMutex; // the audio thread holds it to add events
    // Wakes the delivery thread. Not a condition variable: waking from one takes a plain mutex the
    // audio thread also takes to notify, and an audio thread preempted there (a busy machine,
    // no real-time priority for it) held a real-time delivery up for milliseconds. Posting a
    // semaphore takes no lock; the thread checks the queue again after every wake.
    sem_t wake;
    std::vector<AudioEvent> queue; // a min-heap on (frame, sequence)
    uint64_t nextSequence = 0;
    std::recursive_mutex deliveryMutex;
    std::thread thread;
    bool stopping = false;
    bool realTimeScheduled = false;
};
