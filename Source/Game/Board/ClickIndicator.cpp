/*
 * Draws one click verdict and runs its short life: the constructor queues the whole animation as
 * tasks, which change location, scale and alpha over time while Draw only reads them, and the last
 * task removes the object itself.
 */
#include "Game/Board/ClickIndicator.h"

#include <cmath>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/CompositeTasks.h"
#include "Framework/PropertyTasks.h"
#include "Framework/SimpleTasks.h"
#include "Graphics/Image.h"

ClickIndicator::ClickIndicator(Graphics::Image* image, Vector2f at) : image(image)
{
    SetLocation(at);
    SetScale(kStartScale, kStartScale);
    // Drop and growth run together for 0.15 s, then come a 0.25 s hold, a 0.5 s fade and removal:
    // 0.9 s in all.
    auto drop = std::make_unique<ParallelTask>();
    drop->Add(std::make_unique<LocationTask>(Vector2f{at.x, at.y + kDrop}, kDropSeconds));
    drop->Add(std::make_unique<ScaleTask>(1.0f, 1.0f, kDropSeconds));
    auto run = std::make_unique<SerialTask>();
    run->Add(std::move(drop));
    run->Add(std::make_unique<TimedTask>(kHoldSeconds));
    run->Add(std::make_unique<AlphaTask>(0.0f, kFadeSeconds));
    run->Add(std::make_unique<SelfDestructTask>());
    AddTask(std::move(run));
}

void ClickIndicator::Draw()
{
    if (image == nullptr || alpha <= 0.0f)
    {
        return;
    }
    Graphics::DrawParameters parameters;
    parameters.imageColor = {1.0f, 1.0f, 1.0f, alpha};
    const float width = static_cast<float>(image->GetWidth()) * scale.x;
    const float height = static_cast<float>(image->GetHeight()) * scale.y;
    // The image is centred on the location: an 80×40 image at scale 0.75 at (200,100) fills a
    // 60×30 box from (170,85).
    const Recti destination{static_cast<int>(std::lround(location.x - width / 2.0f)),
                            static_cast<int>(std::lround(location.y - height / 2.0f)),
                            static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    Graphics::DrawStretchedImage(image, destination, parameters, Graphics::GetDrawingContext().canvas);
}
