/*
 * Reveal helpers that attach tasks to scene nodes. Each sets the node's starting state at once and
 * adds a task that brings it to its shown state, so the node never shows its final state early. A
 * null node is ignored. FadeInFromBlack instead makes its own cover node and hands it to the mode.
 */
#include "Game/Results/RevealTasks.h"

#include "Framework/CompositeTasks.h"
#include "Framework/Interpolator.h"
#include "Framework/SimpleTasks.h"
#include "Framework/TimedTask.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Screens/FillScreenNode.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneNode.h"

namespace
{
constexpr float kPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.08f;
constexpr float kPopScale = 1.25f;
} // namespace

void PopInAfter(SceneNode* node, float delay)
{
    if (node == nullptr)
        return;
    // Scale 0 is applied at once, so the node stays invisible for the whole delay.
    node->SetScale(0.0f, 0.0f);
    auto pop = std::make_unique<SerialTask>();
    pop->Add(std::make_unique<TimedTask>(delay));
    // The 1.25 overshoot goes through CalmZoom for the player's comfort setting. The node then
    // grows to that peak in 0.2 s and settles to 1 in 0.08 s.
    const float peak = Comfort::CalmZoom(kPopScale);
    pop->Add(std::make_unique<NodeScaleTask>(peak, peak, kPopSeconds, LinearInterpolator::Shared()));
    pop->Add(std::make_unique<NodeScaleTask>(1.0f, 1.0f, kSettleSeconds, LinearInterpolator::Shared()));
    node->AddTask(std::move(pop));
}

void ShowAfter(SceneNode* node, float delay)
{
    if (node == nullptr)
        return;
    // The node is hidden at once, and a visibility task shows it again after the delay.
    node->SetVisible(false);
    auto show = std::make_unique<SerialTask>();
    show->Add(std::make_unique<TimedTask>(delay));
    show->Add(std::make_unique<NodeVisibleTask>(true));
    node->AddTask(std::move(show));
}

void CycleColors(SceneNode* node, const ColorF& a, const ColorF& b, float seconds)
{
    if (node == nullptr)
        return;
    // The node starts at a, so the first leg moves away from it and the second returns to it.
    node->SetColor(a);
    auto cycle = std::make_unique<RepeatingTask>();
    // A cover over the whole screen: reduced flashing narrows its swing.
    cycle->Add(std::make_unique<NodeColorTask>(Comfort::SoftenedSwing(a, b), seconds));
    cycle->Add(std::make_unique<NodeColorTask>(a, seconds));
    node->AddTask(std::move(cycle));
}

void FadeInFromBlack(SceneApplicationMode& mode, float seconds)
{
    auto made = std::make_unique<FillScreenNode>(ColorF{0.0f, 0.0f, 0.0f, 1.0f});
    // The mode takes ownership through Add. The raw pointer is kept so the cover can be parented
    // and given its tasks after the move.
    FillScreenNode* cover = made.get();
    mode.Add(std::move(made));
    // Parented to the mode's root, so the cover lies over what the root holds.
    cover->SetParent(mode.GetRoot());
    auto fade = std::make_unique<SerialTask>();
    fade->Add(std::make_unique<NodeAlphaTask>(0.0f, seconds));
    // Once its alpha reaches 0 the cover is also hidden, but it stays in the mode.
    fade->Add(std::make_unique<NodeVisibleTask>(false));
    cover->AddTask(std::move(fade));
}

void SlideIn(SceneNode* node, float fromLeft, float seconds)
{
    if (node == nullptr)
        return;
    // The node's current local position is its home. For example, x = 100 with fromLeft = 800
    // starts the node at -700, and a smooth interpolator brings it back.
    const Vector2f home{node->GetLocal().x, node->GetLocal().y};
    node->SetPosition(home.x - fromLeft, home.y);
    node->AddTask(std::make_unique<NodeLocationTask>(home, seconds, std::make_shared<SmoothInterpolator>(2.0f)));
}
