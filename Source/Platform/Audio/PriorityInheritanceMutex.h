#pragma once
// A mutex that lends its waiter's priority to its holder. The delivery thread of heard events runs
// with real-time priority where allowed; when it waits for the mixer's lock while the audio thread
// (or the main thread) holds it, the holder is raised until it lets go, so a busy machine cannot
// hold a step back behind a thread that was put aside.
#include <pthread.h>

class PriorityInheritanceMutex
{
public:
    PriorityInheritanceMutex();
    ~PriorityInheritanceMutex();

    PriorityInheritanceMutex(const PriorityInheritanceMutex&) = delete;
    PriorityInheritanceMutex& operator=(const PriorityInheritanceMutex&) = delete;

    void lock();
    void unlock();
    bool try_lock();

private:
    pthread_mutex_t mutex;
};
