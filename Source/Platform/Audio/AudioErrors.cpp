/*
 * Keeps the last audio error per thread, so threads never see each other's codes.
 */
#include "Platform/Audio/AudioErrors.h"

namespace
{
thread_local AudioError lastError = kAudioOk;
}

AudioError GetLastAudioError()
{
    return lastError;
}

void SetLastAudioError(AudioError error)
{
    lastError = error;
}
