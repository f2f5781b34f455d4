#pragma once
// A task that plays a sound once, on its first update, and ends.
#include "Audio/MixerSound.h"
#include "Framework/Name.h"
#include "Framework/Task.h"

class MixerSoundManager;

class MixerSoundTask : public Task
{
public:
    // Looks the sound resource up now, in the process's resource manager; the process's sound
    // manager plays it.
    explicit MixerSoundTask(const Name& soundName);
    MixerSoundTask(MixerSound* sound, MixerSoundManager& manager) : sound(sound), manager(manager) {}

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

    MixerSound* GetSound() const { return sound; }

private:
    MixerSound* sound; // not owned; null when the resource is missing
    MixerSoundManager& manager;
};
