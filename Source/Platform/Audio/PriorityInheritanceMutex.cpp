/*
 * Wraps a pthread mutex made with the priority-inheritance protocol behind lock, unlock and
 * try_lock, the names standard lock guards call. Making the mutex and locking it throw
 * std::system_error on failure.
 */
#include "Platform/Audio/PriorityInheritanceMutex.h"

#include <cerrno>
#include <system_error>

PriorityInheritanceMutex::PriorityInheritanceMutex()
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // Where the protocol is not offered the mutex is a plain one, which is still correct.
    pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
    const int result = pthread_mutex_init(&mutex, &attributes);
    // The attributes are needed only while the mutex is made, so they are destroyed before the
    // result is checked.
    pthread_mutexattr_destroy(&attributes);
    if (result != 0)
        throw std::system_error(result, std::generic_category(), "the mixer's lock could not be made");
}

PriorityInheritanceMutex::~PriorityInheritanceMutex()
{
    pthread_mutex_destroy(&mutex);
}

void PriorityInheritanceMutex::lock()
{
    const int result = pthread_mutex_lock(&mutex);
    if (result != 0)
        throw std::system_error(result, std::generic_category(), "the mixer's lock failed");
}

void PriorityInheritanceMutex::unlock()
{
    pthread_mutex_unlock(&mutex);
}

bool PriorityInheritanceMutex::try_lock()
{
    // False both when another thread holds the lock and on any error; never throws.
    return pthread_mutex_trylock(&mutex) == 0;
}
