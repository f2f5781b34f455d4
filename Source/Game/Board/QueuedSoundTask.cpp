/*
 * Starts its sound on the first update and stays Running while the manager reports the slot
 * active. It finishes once the slot stops, or at once if the sound could not start.
 */
#include "Game/Board/QueuedSoundTask.h"

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"

std::unique_ptr<Task> QueuedSoundTask::Clone() const
{
    return std::make_unique<QueuedSoundTask>(sound, manager);
}

TaskStatus QueuedSoundTask::Update(Object*, float)
{
    if (!started)
    {
        started = true;
        slot = sound ? manager.Play(sound, true) : -1;
    }
    if (slot < 0 || !manager.IsSlotActive(slot))
    {
        return TaskStatus::Done;
    }
    return TaskStatus::Running;
}
