/*
 * Runs a queue of sprite animations whose front is the one playing, turning elapsed time into an
 * image index. Play replaces the queue and calls Start, which resets the counters and takes the
 * first frame. OnUpdate adds time and calls Advance once per finished frame. Advance moves forward
 * or backward for ping-pong, counts down plays, and at the end switches to the linked animation or
 * drops the front. playsLeft of -1 means endless: it is never decremented and never reaches 0.
 */
#include "Scene/AnimationController.h"

#include <algorithm>

void AnimationController::Play(const SpriteAnimation* animation, bool restart)
{
    if (animation == nullptr)
    {
        return;
    }
    // Play clears anything queued behind the current animation, so only the new one stays.
    if (!queue.empty())
    {
        const SpriteAnimation* playing = queue.front();
        queue.clear();
        queue.push_back(animation);
        // Same animation without restart: frame, time and play count run on untouched.
        if (animation == playing && !restart)
        {
            return;
        }
    }
    else
    {
        queue.push_back(animation);
    }
    Start();
}

void AnimationController::Stop()
{
    queue.clear();
}

void AnimationController::SetFrame(int index)
{
    Stop();
    // Set after Stop so nothing overwrites it; without a queue OnUpdate does nothing and this
    // index stays shown.
    imageIndex = index;
}

void AnimationController::Start()
{
    if (queue.empty())
    {
        return;
    }
    const SpriteAnimation* animation = queue.front();
    frameCount = static_cast<int>(animation->frames.size());
    frameIndex = 0;
    // For example, plays 2 leaves playsLeft at 1 after the first pass and at 0 after the second,
    // which ends the animation.
    playsLeft = animation->plays;
    reverse = false;
    frameStart = 0.0f;
    time = 0.0f;
    TakeFrame();
}

void AnimationController::TakeFrame()
{
    const SpriteAnimation* animation = queue.front();
    // Out-of-range indices leave imageIndex and frameDuration as they were; Start on an animation
    // without frames reaches this.
    if (frameIndex < 0 || frameIndex >= static_cast<int>(animation->frames.size()))
    {
        return;
    }
    const AnimationFrame& frame = animation->frames[static_cast<size_t>(frameIndex)];
    imageIndex = frame.index;
    // A frame without duration would never let time pass; it shows for the readers' default.
    frameDuration = frame.duration > 0.0f ? frame.duration : 1.0f;
}

void AnimationController::OnUpdate(float step)
{
    if (queue.empty())
    {
        return;
    }
    time += step;
    // Strict comparison. For example, frameDuration 0.1 and one step of 0.25 advances twice
    // (frameStart 0.1, then 0.2) and carries 0.05 into the next frame.
    while (!queue.empty() && time - frameStart > frameDuration)
    {
        frameStart += frameDuration;
        Advance();
    }
}

void AnimationController::Advance()
{
    const SpriteAnimation* animation = queue.front();
    frameIndex += reverse ? -1 : 1;
    // Still inside the frame list in the current direction, so show the next frame and stop here.
    if (reverse ? frameIndex >= 0 : frameIndex < frameCount)
    {
        TakeFrame();
        return;
    }
    if (playsLeft >= 0)
    {
        --playsLeft;
    }
    // This pass was the last one.
    if (playsLeft == 0)
    {
        if (animation->linked != nullptr)
        {
            // Start zeroes frameStart and time; restoring them keeps the leftover time, so the
            // linked animation continues without a gap.
            const float keptStart = frameStart;
            const float keptTime = time;
            queue.pop_front();
            queue.push_front(animation->linked);
            Start();
            frameStart = keptStart;
            time = keptTime;
        }
        else
        {
            queue.pop_front();
            if (!queue.empty())
            {
                // An empty queue stops the loop in OnUpdate and leaves the last image shown.
                Start();
            }
        }
        return;
    }
    if (animation->pingPong)
    {
        reverse = !reverse;
        // With 4 frames, moving forward past index 3 turns around to 2, and moving backward past 0
        // turns to 1, so the end frames are not shown twice.
        frameIndex = reverse ? frameCount - 2 : 1;
        // Keeps short lists in range: with one frame, frameCount - 2 is -1, which becomes 0.
        frameIndex = std::clamp(frameIndex, 0, std::max(frameCount - 1, 0));
    }
    else
    {
        frameIndex = 0;
    }
    TakeFrame();
}
