#include "Game/Board/QueuedSoundTask.h"

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ResourceManager.h"

QueuedSoundTask::QueuedSoundTask(Name soundName)
    : sound(ResourceManager::Instance().GetObject<MixerSound>(soundName)), manager(MixerSoundManager::Instance())
{
}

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
