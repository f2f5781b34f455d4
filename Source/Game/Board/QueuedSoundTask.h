#pragma once
// A sound in a queue of sounds on one object: it starts when the sounds queued before it have
// ended, and ends itself when its own sound has finished playing.
#include "Framework/Name.h"
#include "Framework/Task.h"

class MixerSound;
class MixerSoundManager;

class QueuedSoundTask : public Task
{
public:
    // A missing (null) sound ends the task at once.
    QueuedSoundTask(MixerSound* sound, MixerSoundManager& manager) : sound(sound), manager(manager) {}

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

    // The slot the sound plays in; -1 before it started or when it could not play.
    int GetSlot() const { return slot; }

private:
    MixerSound* sound; // not owned: a resource
    MixerSoundManager& manager;
    bool started = false;
    int slot = -1;
};
