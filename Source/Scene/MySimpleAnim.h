#pragma once
// An image layer that loops through the frames of an image list at a fixed rate, on its task
// channel "ANIM". Dancers and beat symbols are built on it.
#include "Scene/ImageNode.h"

namespace Graphics
{
class ImageList;
}

class MySimpleAnim : public ImageNode
{
public:
    // rate: frames per second. Without a list the animation is paused and shows nothing.
    MySimpleAnim(float depth, float rate, Name name, Graphics::ImageList* frames);

    std::unique_ptr<SceneGroup> Clone() const override;
    void RemoveAll() override;

    int GetFrameIndex() const { return frameIndex; }
    float GetFrameDuration() const { return frameDuration; }
    Graphics::ImageList* GetFrames() const { return frames; }
    bool IsPaused() const { return paused; }

private:
    void Start();
    void Schedule();
    void ShowFrame();
    void NextFrame();

    Graphics::ImageList* frames; // not owned; may be null
    float rate;
    float frameDuration;
    int frameIndex = 0;
    bool paused = true;
};
