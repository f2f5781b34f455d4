#pragma once
// Plays sprite animations: an object of the mode's database that advances the shown frame with
// the update step. Several frames can pass in one update, and the time left over carries into
// the next frame, so the timing does not drift with the frame rate.
#include "Framework/Object.h"
#include "Scene/SpriteAnimation.h"

#include <deque>

class AnimationController : public Object
{
public:
    Name GetName() const override { return name; }
    void OnUpdate(float step) override;

    // Plays the animation from its first frame, or lets it run on when it is the one playing and
    // restart is false. Null does nothing.
    void Play(const SpriteAnimation* animation, bool restart);
    // Clears the queue; the frame shown stays.
    void Stop();
    // Stops and shows the given image index.
    void SetFrame(int index);

    int GetImageIndex() const { return imageIndex; }
    const SpriteAnimation* GetCurrent() const { return queue.empty() ? nullptr : queue.front(); }
    bool IsPlaying() const { return !queue.empty(); }
    int GetFrameIndex() const { return frameIndex; }

private:
    void Start();
    void Advance();
    void TakeFrame();

    Name name;
    std::deque<const SpriteAnimation*> queue; // not owned; the front is playing
    int frameIndex = 0;
    int frameCount = 0;
    int imageIndex = 0;
    float frameDuration = 1.0f;
    int playsLeft = 0;
    bool reverse = false;
    float frameStart = 0.0f;
    float time = 0.0f;
};
