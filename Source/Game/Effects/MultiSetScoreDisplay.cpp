/*
 * Builds the pop-up from its layout and then drives it entirely with queued tasks. Each item,
 * first the set count and then every icon, slides in and out through Reveal. The display's own
 * task list waits at cue points that it shares with each item, so the items follow one another. A
 * final cue point, shared by the display and the root node, comes before the self-destruct task
 * that each of them queues.
 */
#include "Game/Effects/MultiSetScoreDisplay.h"

#include "Game/Levels/BeatType.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

#include "Framework/CompositeTasks.h"
#include "Framework/CuePoint.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"

namespace
{
std::unique_ptr<CuePointTask> WaitAt(Name point)
{
    return std::make_unique<CuePointTask>(point);
}

// Moving and fading together.
std::unique_ptr<Task> Slide(Vector2f to, float alpha, float seconds)
{
    auto both = std::make_unique<ParallelTask>();
    both->Add(std::make_unique<NodeLocationTask>(to, seconds)).Add(std::make_unique<NodeAlphaTask>(alpha, seconds));
    return both;
}
} // namespace

ColorF MultiSetScoreDisplay::FloorColor(int floorIndex)
{
    // Indices 0 to 3 have their own colours; any other floor, negative ones included, is white.
    switch (floorIndex)
    {
    case 0:
        return {0.1f, 1.0f, 0.1f, 1.0f};
    case 1:
        return {1.0f, 0.1f, 1.0f, 1.0f};
    case 2:
        return {1.0f, 0.6f, 0.1f, 1.0f};
    case 3:
        return {0.25f, 0.25f, 1.0f, 1.0f};
    default:
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

const char* MultiSetScoreDisplay::IconName(int type)
{
    // Outside 1 ... 8 the name is "none", and Start shows such a type only if the layout has a
    // child of that name.
    if (type < 1 || type > 8)
    {
        return "none";
    }
    return BeatTypeWord(static_cast<BeatType>(type));
}

MultiSetScoreDisplay* MultiSetScoreDisplay::Show(ObjectDatabase& mode, SceneNode* floorNode, int sets,
                                                 const std::set<int>& types, int floorIndex, const SceneLayout* layout)
{
    auto owned = std::make_unique<MultiSetScoreDisplay>(floorIndex);
    MultiSetScoreDisplay* display = owned.get();
    mode.Add(std::move(owned));
    // Without a layout, or with a layout that has no root, the display is taken straight back out
    // of the mode and Start never runs.
    if (layout == nullptr || !layout->root)
    {
        mode.Remove(display->GetHandle());
        return display;
    }
    display->Start(mode, floorNode, sets, types, *layout);
    return display;
}

void MultiSetScoreDisplay::Reveal(SceneNode& item, SceneNode* stars, Name endPoint)
{
    const Vector2f place(item.GetLocal().x, item.GetLocal().y);
    if (stars != nullptr)
    {
        // The stars fade in, hold and fade out over the same 0.25 + 0.5 + 0.25 seconds as the
        // item's slides, so they frame each reveal.
        stars->AddTask(std::make_unique<NodeAlphaTask>(1.0f, kRevealFade));
        stars->AddTask(std::make_unique<TimedTask>(kRevealHold));
        stars->AddTask(std::make_unique<NodeAlphaTask>(0.0f, kRevealFade));
        stars->AddTask(WaitAt(endPoint));
    }
    // The item starts kRevealDistance further along y, slides back to its place while fading in,
    // holds, then slides kRevealDistance past its place the other way while fading out. With y =
    // 100 it goes 160, 100, 40.
    item.AddTask(std::make_unique<NodeLocationTask>(Vector2f(place.x, place.y + kRevealDistance)));
    item.AddTask(Slide(place, 1.0f, kRevealFade));
    item.AddTask(std::make_unique<TimedTask>(kRevealHold));
    item.AddTask(Slide(Vector2f(place.x, place.y - kRevealDistance), 0.0f, kRevealFade));
    item.AddTask(WaitAt(endPoint));
}

void MultiSetScoreDisplay::Start(ObjectDatabase& mode, SceneNode* floorNode, int sets, const std::set<int>& types,
                                 const SceneLayout& layout)
{
    node = InstantiateInMode(layout, mode);
    if (node == nullptr)
    {
        mode.Remove(GetHandle());
        return;
    }
    if (floorNode != nullptr)
    {
        // Parented to the floor node's parent at the floor node's local position, so the pop-up
        // shares the floor node's coordinate space.
        node->SetParent(floorNode->GetParent());
        node->SetPosition(floorNode->GetLocal().x, floorNode->GetLocal().y);
    }
    node->SetVisible(true);

    const ColorF color = FloorColor(floorIndex);
    // Each item starts in the floor colour with zero alpha, so only the alpha tasks make it
    // visible.
    ColorF clear = color;
    clear.a = 0.0f;
    SceneNode* icons = node->FindChild(Name("icon"));
    SceneNode* stars = node->FindChild(Name("stars"));
    SceneNode* numbers = node->FindChild(Name("num_sets"));
    if (icons != nullptr)
    {
        icons->SetVisible(false);
    }
    if (stars != nullptr)
    {
        stars->SetAlpha(0.0f);
        int j = 0;
        for (SceneNode* star : stars->GetChildren())
        {
            star->SetColor(clear);
            auto twinkle = MakeRepeatingTask(std::make_unique<NodeAlphaTask>(1.0f, kStarFade),
                                             std::make_unique<NodeAlphaTask>(0.0f, kStarFade));
            // Star j begins twinkling after 0.3 * j seconds (the third star after 0.6 s), then
            // loops 0.45 s up and 0.45 s down.
            star->AddTask(MakeDelayedTask(kStarDelay * static_cast<float>(j), std::move(twinkle)));
            ++j;
        }
    }

    if (numbers != nullptr)
    {
        numbers->SetVisible(true);
        // The count children start at two sets: sets = 2 picks child 0 and sets = 3 picks child 1.
        // If the child is absent, the count is skipped.
        if (SceneNode* count = numbers->ChildAt(sets - 2))
        {
            count->SetColor(clear);
            count->SetVisible(true);
            const Name revealEnd = CuePoint::MakeUniqueName();
            const Name shown = CuePoint::MakeUniqueName();
            Reveal(*count, stars, revealEnd);
            count->AddTask(WaitAt(shown));
            // The same cue point is queued on the item and on the display, which pairs the
            // display's next step with the end of the item's reveal.
            AddTask(WaitAt(shown));
        }
    }

    for (int type : types)
    {
        if (icons == nullptr)
        {
            break;
        }
        icons->SetVisible(true);
        SceneNode* icon = icons->FindChild(Name(IconName(type)));
        if (icon == nullptr)
        {
            continue;
        }
        icon->SetColor(clear);
        icon->SetVisible(true);
        const Name turn = CuePoint::MakeUniqueName();
        const Name revealEnd = CuePoint::MakeUniqueName();
        const Name shown = CuePoint::MakeUniqueName();
        // The icon first waits at a turn cue point. The display reaches that point only after the
        // cue points of the earlier items in its own list.
        icon->AddTask(WaitAt(turn));
        AddTask(WaitAt(turn));
        Reveal(*icon, stars, revealEnd);
        icon->AddTask(WaitAt(shown));
        AddTask(WaitAt(shown));
    }

    // Queued last, so the display and its root reach their self-destruct only after every earlier
    // cue point.
    const Name done = CuePoint::MakeUniqueName();
    AddTask(WaitAt(done));
    AddTask(std::make_unique<SelfDestructTask>());
    node->AddTask(WaitAt(done));
    node->AddTask(std::make_unique<SelfDestructTask>());
}
