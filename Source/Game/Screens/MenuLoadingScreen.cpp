/*
 * Holds the loading bar's segment sprites and sets, for a value from 0 to 1, how much of each
 * segment shows; SetProgress either shows a value at once or animates the shown value toward it
 * over time.
 */
#include "Game/Screens/MenuLoadingScreen.h"

#include "Framework/Interpolator.h"
#include "Framework/SimpleTasks.h"
#include "Graphics/Image.h"
#include "Scene/StaticSpriteNode.h"

MenuLoadingScreen::MenuLoadingScreen(SceneNode* segmentParent)
{
    if (segmentParent == nullptr)
        return;
    for (SceneNode* child : segmentParent->GetChildren())
        if (auto* segment = dynamic_cast<StaticSpriteNode*>(child))
            segments.push_back(segment);
    // Starts empty: every segment is hidden.
    Show(0.0f);
}

void MenuLoadingScreen::SetProgress(float value, float duration)
{
    // Clearing the running tasks lets a new target replace an animation still in progress; the new
    // animation starts from the value shown now.
    ClearTasks(Name());
    // A negative duration also shows the value at once.
    if (duration <= 0.0f)
    {
        Show(value);
        return;
    }
    AddTask(std::make_unique<AnimatingFunctionTask>(shown, value, duration, std::make_shared<LinearInterpolator>(),
                                                    [this](float current) { Show(current); }));
}

void MenuLoadingScreen::Show(float value)
{
    shown = value;
    const float count = static_cast<float>(segments.size());
    for (size_t i = 0; i < segments.size(); ++i)
    {
        StaticSpriteNode* segment = segments[i];
        // Each segment covers 1/count of the range. With 4 segments and a value of 0.6, filled is
        // 2.4 − i: segments 0 and 1 are full, segment 2 shows 40 % of its width, and segment 3 is
        // hidden.
        const float filled = (value - static_cast<float>(i) / count) * count;
        if (filled > 1.0f)
        {
            segment->SetVisible(true);
            segment->ClearSourceRect();
        }
        else if (filled < 0.0f)
            segment->SetVisible(false);
        else
        {
            segment->SetVisible(true);
            const Graphics::Image* image = segment->GetImage();
            const int width = image != nullptr ? image->GetWidth() : 0;
            const int height = image != nullptr ? image->GetHeight() : 0;
            // The source rect keeps the left part of the image, so the segment fills from the
            // left. A segment without an image gets an empty rect.
            segment->SetSourceRect({0, 0, static_cast<int>(static_cast<float>(width) * filled), height});
        }
    }
}
