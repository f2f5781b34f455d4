/*
 * Builds the trophy room from its layout and times its first visit and reveals. Enter loads the
 * layout's group only when the layout is not loaded yet, instantiates it, and wires the main menu
 * button. It then makes a caption from the description node's layout text and hands the goals node
 * to ShowTrophies. ShowTrophies makes one panel per goal child, schedules appear and reveal times,
 * marks reveals as viewed, and saves once if anything changed. The black cover is its own node
 * that fades out and destroys itself.
 */
#include "Game/Trophies/TrophyMode.h"

#include <algorithm>

#include "Base/Log.h"
#include "Framework/CompositeTasks.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/FillScreenNode.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Trophies/IconRollableTrophyPanel.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyKeeper.h"
#include "Game/Trophies/TrophyManager.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneLayout.h"
#include "Scene/TextSpriteNode.h"

namespace
{
const Name kButtonClick("ButtonClick");

// The text the layout gave the node.
std::string LayoutText(SceneNode* node)
{
    // Only a text sprite gives its text; any other node or null gives "", and the caption then
    // restores to empty.
    if (auto* text = dynamic_cast<const TextSpriteNode*>(node))
        return text->GetText();
    return {};
}
} // namespace

// Get loads the trophy groups and makes the manager when the keeper has none yet.
TrophyMode::TrophyMode(const GameServices& services) : TrophyMode(services, services.trophies.Get()) {}

TrophyMode::TrophyMode(const GameServices& services, TrophyManager& manager) : services(services), manager(&manager) {}

void TrophyMode::Enter()
{
    MessageRouter::Enter();
    LOG("*** TrophyMode::Enter\n");
    ResourceManager& resources = services.resources;
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kFile);
    SceneNode* room = InstantiateRequired(services.resources, *this, kLayout, kFile);
    RouteObjectMessage(Name("MainMenu"), kButtonClick, &TrophyMode::OnMainMenu);

    SceneNode* description = room->FindChild(Name("roll_over_description"));
    // The description is made visible so that hover captions can be seen.
    if (description != nullptr)
        description->SetVisible(true);
    const TrophyCaption caption(description, LayoutText(description));

    // This is read before ShowTrophies records the visit; ShowTrophies reads its own copy before
    // it changes the value.
    const bool firstVisit = !manager->SeenTrophyScreen();
    if (firstVisit)
        CoverWithBlack();
    ShowTrophies(room->FindChild(Name("goals")), caption);
}

void TrophyMode::ShowTrophies(SceneNode* goals, const TrophyCaption& caption)
{
    const bool firstVisit = !manager->SeenTrophyScreen();
    // Children after the fifteenth get no panel and stay as laid out.
    const int count = goals != nullptr ? std::min(kMaxPanels, static_cast<int>(goals->GetChildren().size())) : 0;
    bool changed = false;
    for (int i = 0; i < count; ++i)
    {
        SceneNode* child = goals->ChildAt(i);
        // A name match comes first. Otherwise the index is used: a child at index 2 with no trophy
        // of its name shows the trophy whose ordinal is 2.
        const Trophy* trophy = Trophy::Find(child->GetNodeName());
        if (trophy == nullptr)
            trophy = Trophy::WithOrdinal(i);
        if (trophy == nullptr)
        {
            // A wall slot without a trophy would show an empty frame that never fills.
            LOG("The trophy room's goal \"%s\" matches no trophy; it is hidden\n", child->GetNodeName().GetText());
            child->SetVisible(false);
            continue;
        }
        auto made = std::make_unique<IconRollableTrophyPanel>(child, caption, &services.resources);
        IconRollableTrophyPanel* panel = made.get();
        // The mode owns the panel; panels keeps only a pointer to it.
        Add(std::move(made));
        panels.push_back(panel);
        panel->SetTrophy(trophy);

        // On a first visit, child 4 appears at 0.75 + 0.15 × 4 = 1.35 s, halfway into the fade and
        // then in turn.
        const float appearAt = firstVisit ? kFirstVisitFadeSeconds * 0.5f + kAppearStep * static_cast<float>(i) : 0.0f;
        if (firstVisit)
            panel->Appear(appearAt);
        if (trophy->IsComplete() && !manager->Viewed(trophy->GetName()))
        {
            // reveals counts across panels, so reveals are spaced 1.2 s apart. On a later visit
            // the second reveal comes at 0.5 + 1.2 = 1.7 s; on a first visit each comes after its
            // panel has appeared.
            const float revealAt = (firstVisit ? appearAt + IconRollableTrophyPanel::kAppearSeconds : 0.5f) +
                                   kRevealStep * static_cast<float>(reveals);
            panel->Reveal(revealAt);
            ++reveals;
            // It is marked viewed at once, so leaving before the reveal plays still shows it as
            // plainly complete next time.
            manager->SetViewed(trophy->GetName(), true);
            changed = true;
        }
        else if (trophy->IsComplete())
            panel->ShowComplete();
        else
            panel->ShowIncomplete();
    }
    if (firstVisit)
    {
        manager->SetSeenTrophyScreen(true);
        changed = true;
    }
    // One save covers all the reveals and the first-visit flag.
    if (changed)
        manager->Save();
}

void TrophyMode::CoverWithBlack()
{
    auto made = std::make_unique<FillScreenNode>(ColorF{0.0f, 0.0f, 0.0f, 1.0f});
    FillScreenNode* cover = made.get();
    Add(std::move(made));
    // Parented to the root and brought to the front, it covers the whole room, fades to clear over
    // 1.5 s, and then removes itself.
    cover->SetParent(GetRoot());
    cover->BringToFront();
    auto fade = std::make_unique<SerialTask>();
    fade->Add(std::make_unique<NodeAlphaTask>(0.0f, kFirstVisitFadeSeconds));
    fade->Add(std::make_unique<SelfDestructTask>());
    cover->AddTask(std::move(fade));
}

void TrophyMode::OnMainMenu(const ObjectMessage&)
{
    FadeClose();
}
