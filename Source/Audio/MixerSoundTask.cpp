/*
 * Plays its sound once through the sound manager on the first update, then reports the task done.
 */
#include "Audio/MixerSoundTask.h"

#include "Audio/MixerSoundManager.h"
#include "Framework/ResourceManager.h"

MixerSoundTask::MixerSoundTask(const Name& soundName)
    : sound(ResourceManager::Instance().GetObject<MixerSound>(soundName)), manager(MixerSoundManager::Instance())
{
}

std::unique_ptr<Task> MixerSoundTask::Clone() const
{
    // The clone shares the same unowned sound pointer.
    return std::make_unique<MixerSoundTask>(sound, manager);
}

TaskStatus MixerSoundTask::Update(Object*, float)
{
    manager.Play(sound, true);
    return TaskStatus::Done;
}
