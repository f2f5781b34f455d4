#include "Scene/MySimpleAnim.h"

#include "Framework/CompositeTasks.h"
#include "Framework/SimpleTasks.h"
#include "Graphics/ImageList.h"

namespace
{
// Steps added up in floats fall a hair short of the sum they stand for; without this margin a
// frame of 0.1 s would last six updates of 0.02 s instead of five.
constexpr float kStepRounding = 1e-6f;

const Name& AnimChannel()
{
    static const Name channel("ANIM");
    return channel;
}
} // namespace

MySimpleAnim::MySimpleAnim(float depth, float rate, Name name, Graphics::ImageList* frames)
    : ImageNode(name), frames(frames), rate(rate), frameDuration(rate > 0.0f ? 1.0f / rate : 0.0f)
{
    SetDepth(depth);
    SetRegPoint({0.0f, 0.0f});
    if (frames != nullptr)
    {
        Start();
    }
}

std::unique_ptr<SceneGroup> MySimpleAnim::Clone() const
{
    auto copy = std::make_unique<MySimpleAnim>(GetDepth(), rate, name, frames);
    copy->SetRegPoint(regPoint);
    copy->SetLocation(location);
    copy->SetScale(scale);
    copy->SetColor(color);
    copy->SetVisible(visible);
    return copy;
}

void MySimpleAnim::Start()
{
    frameIndex = 0;
    ShowFrame();
    // Without a positive rate the first frame stays: a zero-length wait would never let time pass.
    if (frameDuration <= kStepRounding)
    {
        return;
    }
    paused = false;
    Schedule();
}

void MySimpleAnim::ShowFrame()
{
    if (frames != nullptr && frames->GetCount() > 0)
    {
        SetImage(frames->GetImage(frameIndex));
    }
}

void MySimpleAnim::Schedule()
{
    auto pausable = std::make_unique<PausableTask>();
    pausable->SetPaused(paused);
    pausable->Add(std::make_unique<TimedTask>(frameDuration - kStepRounding));
    pausable->Add(std::make_unique<FunctionTask<MySimpleAnim>>(
        [](MySimpleAnim* anim, float)
        {
            if (anim != nullptr)
            {
                anim->NextFrame();
            }
            return TaskStatus::DoneAfter(0.0f);
        }));
    SetTask(AnimChannel(), std::move(pausable));
}

void MySimpleAnim::NextFrame()
{
    const int count = frames != nullptr ? frames->GetCount() : 0;
    frameIndex = count > 0 ? (frameIndex + 1) % count : 0;
    ShowFrame();
    Schedule();
}

void MySimpleAnim::RemoveAll()
{
    ClearTasks(AnimChannel());
    ImageNode::RemoveAll();
}
