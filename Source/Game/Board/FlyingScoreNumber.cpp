/*
 * Builds the number's whole life in its constructor as one serial task chain: a drop run in
 * parallel with a fade-in, a pause, a fade to the flight alpha, an eased flight to the target,
 * then hiding and self-destruction. Once that task is added, nothing else has to drive the number.
 */
#include "Game/Board/FlyingScoreNumber.h"

#include <memory>
#include <string>

#include "Framework/CompositeTasks.h"
#include "Framework/Interpolator.h"
#include "Framework/SimpleTasks.h"
#include "Scene/NodeTasks.h"

FlyingScoreNumber::FlyingScoreNumber(Graphics::Font* font, int points, Vector2f at, Vector2f target)
    : TextSpriteNode(font, TextOf(points), 0.0f, kAlignCenter)
{
    SetPosition(at.x, at.y);
    // Starting fully transparent lets the appear step's alpha task fade the number in from
    // nothing.
    SetAlpha(0.0f);
    auto appear = std::make_unique<ParallelTask>();
    // The drop ends kDrop (20) further along y than where the number starts.
    appear->Add(std::make_unique<NodeLocationTask>(Vector2f{at.x, at.y + kDrop}, kAppearSeconds));
    appear->Add(std::make_unique<NodeAlphaTask>(1.0f, kAppearSeconds));
    auto run = std::make_unique<SerialTask>();
    run->Add(std::move(appear));
    run->Add(std::make_unique<TimedTask>(kWaitSeconds));
    run->Add(std::make_unique<NodeAlphaTask>(kFlightAlpha));
    run->Add(
        std::make_unique<NodeLocationTask>(target, kFlightSeconds, std::make_shared<SmoothInterpolator>(kFlightEase)));
    run->Add(std::make_unique<NodeVisibleTask>(false));
    run->Add(std::make_unique<SelfDestructTask>());
    AddTask(std::move(run));
}

// Zero counts as a gain, so 0 gives "+0" and -7 gives "-7".
std::string FlyingScoreNumber::TextOf(int points)
{
    // Negative numbers carry their own minus.
    return points >= 0 ? "+" + std::to_string(points) : std::to_string(points);
}
