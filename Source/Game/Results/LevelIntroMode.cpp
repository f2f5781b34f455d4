/*
 * Runs the intro over a story level's game mode. Enter makes sure its own layout, the art it
 * shares with the level selection and the tips are loaded. It draws a tip from the shared deck,
 * then fills the layout from the game mode's choice, the current account and the progress record.
 * The done flag lets Play and Back act only once. Each of them calls RequestStart on the game
 * mode. Play then pops only the intro, and Back fades to the level selection. Practice pushes its
 * set-up without setting done, so the intro still works when the player returns.
 */
#include "Game/Results/LevelIntroMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/CompositeTasks.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Play/GameMode.h"
#include "Game/Progress/Account.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Results/GoalTrophies.h"
#include "Game/Results/Tip.h"
#include "Game/Results/TipDeck.h"
#include "Game/Results/TipTextSize.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/ChooseLevelMode.h"
#include "Game/Selection/PracticeSetupMode.h"
#include "Game/Trophies/TrophyKeeper.h"
#include "Game/Trophies/TrophyManager.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
constexpr float kColorCycleSeconds = 2.0f;

// Turns 0–255 channels into 0–1 floats with full alpha; for example 42 becomes 42 / 255, about
// 0.165.
ColorF Rgba(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
} // namespace

LevelIntroMode::LevelIntroMode(GameMode& game) : game(game), services(game.GetServices())
{
    drawMode = kOpaque;
}

std::array<ColorF, 2> LevelIntroMode::CityColors(int currentStage)
{
    // Two stages share a city. Stage 5 gives 5 / 2 = 2, the third pair. Stage 8 gives 4 and falls
    // to white. Integer division truncates toward zero, so stage -1 still gives 0, the first pair.
    switch (currentStage / 2)
    {
    case 0:
        return {Rgba(42, 155, 178), Rgba(114, 67, 157)};
    case 1:
        return {Rgba(180, 91, 238), Rgba(81, 167, 230)};
    case 2:
        return {Rgba(187, 12, 86), Rgba(160, 58, 184)};
    case 3:
        return {Rgba(48, 87, 147), Rgba(200, 3, 2)};
    default:
        return {ColorF{1.0f, 1.0f, 1.0f, 1.0f}, ColorF{1.0f, 1.0f, 1.0f, 1.0f}};
    }
}

namespace
{
constexpr const char* kSharedArtFile = "level_select";
constexpr const char* kSharedArtProbe = "st_screen_grade";
} // namespace

void LevelIntroMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    // The layout group is tried only when the layout is not already registered.
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kLayoutFile);
    // Cassettes, grades and goal panels are shared with the level selection, which the front end
    // loads; a level reached another way (after a tutorial started on the command line) loads
    // them here.
    if (resources.Find(Name(kSharedArtProbe)) == nullptr)
        TryLoadGroup(resources, kSharedArtFile);
    // The tips group is loaded only when no tip is alive, so the draw below has tips to look up.
    if (Tip::LiveTipNames().empty())
        TryLoadGroup(resources, "tips");
    // The drawn text is kept in the member. ShowGoals passes the same text on together with the
    // tip line.
    tip = TipDeck::Shared().Draw(resources);
    // The routes are set before the layout is made. The missing-layout path calls OnPlay directly
    // and never needs them.
    RouteObjectMessage(Name("button_play"), kButtonClick, &LevelIntroMode::OnPlay);
    RouteObjectMessage(Name("button_back"), kButtonClick, &LevelIntroMode::OnBack);
    RouteObjectMessage(Name("button_practice"), kButtonClick, &LevelIntroMode::OnPractice);
    SceneNode* layout = InstantiateOptional(services.resources, *this, kLayout);
    if (layout == nullptr)
    {
        // Nothing to show and nothing to click: the level starts at once.
        LOG("The scene layout '%s' is missing: the level starts without its intro.\n", kLayout);
        // The empty message stands for a click on Play. Setting done here means any later click
        // does nothing.
        OnPlay({});
        return;
    }
    ShowGoals(layout);
    SetTextBelow(layout, "text_tips", tip);
    FitTipText(layout, FindNodeBelow(layout, "tip_panel"), services.resources);
    const GameLevelDataBase* definition = game.GetChoice().definition;
    // Only the cassette child named after the level's song stays visible, and all its siblings are
    // hidden. Without a definition the cassette keeps its layout visibility.
    if (SceneNode* cassette = FindNodeBelow(layout, "cassette"); cassette != nullptr && definition != nullptr)
        for (SceneNode* child : cassette->GetChildren())
            child->SetVisible(child->GetNodeName() == definition->song);
    // With no current account the character frame stays as laid out.
    if (const Account* current = services.accounts.CurrentAccount())
        SetFrameBelow(layout, "character", current->Gender());
    ShowRecord(layout);
    CycleOverlay(layout);
}

void LevelIntroMode::ShowGoals(SceneNode* layout)
{
    const GameLevelDataBase* definition = game.GetChoice().definition;
    // A choice without a definition shows no goals, and the goals node is left as laid out.
    if (definition == nullptr)
        return;
    ShowGoalTrophies(*this, FindNodeBelow(layout, "goals"), *definition, services.trophies.Get(),
                     FindNodeBelow(layout, "text_tips"), tip, &services.resources);
}

void LevelIntroMode::ShowRecord(SceneNode* layout)
{
    // The record is looked up by the choice's name string.
    const LevelRecord& record = services.progress.Record(game.GetChoice().name.GetString());
    if (record.completed)
    {
        SetFrameBelow(layout, "old_grade", record.grade);
        SetTextBelow(layout, "old_score_number", std::to_string(record.score));
    }
    // The grade and score are set only for a completed level, and these three nodes are shown only
    // then, so an unplayed level shows neither an old grade nor an old score.
    ShowBelow(layout, "old_grade", record.completed);
    ShowBelow(layout, "old_score_number", record.completed);
    ShowBelow(layout, "old_score_text", record.completed);
}

void LevelIntroMode::CycleOverlay(SceneNode* layout)
{
    SceneNode* overlay = FindNodeBelow(layout, "bg_overlay");
    if (overlay == nullptr)
        return;
    // The colours come from the progress's current stage, not from the level itself.
    const std::array<ColorF, 2> colors = CityColors(services.progress.CurrentStage());
    overlay->SetColor(colors[0]);
    // The repeating pair goes toward the second colour and then back to the first, each leg over 2
    // s, so one full cycle takes 4 s.
    auto cycle = std::make_unique<RepeatingTask>();
    // The overlay covers the screen: reduced flashing narrows its swing.
    cycle->Add(std::make_unique<NodeColorTask>(Comfort::SoftenedSwing(colors[0], colors[1]), kColorCycleSeconds));
    cycle->Add(std::make_unique<NodeColorTask>(colors[0], kColorCycleSeconds));
    overlay->AddTask(std::move(cycle));
}

void LevelIntroMode::OnPlay(const ObjectMessage&)
{
    // A second click, or a click after Back, must not start or leave the level twice.
    if (done)
        return;
    done = true;
    // The start is requested before the intro's pop is queued. The pop is skipped when there is no
    // window.
    game.RequestStart();
    if (services.window != nullptr)
        services.window->QueueModeOperation(this, ModeOperation::Pop);
}

void LevelIntroMode::OnPractice(const ObjectMessage&)
{
    // Over the intro, which stays for the player who comes back from the set-up.
    if (done || services.window == nullptr)
        return;
    // The set-up is given the game mode's choice, so it starts from the same level and plan.
    services.window->QueueModeOperation(std::make_unique<PracticeSetupMode>(services, game.GetChoice()),
                                        ModeOperation::Push);
}

void LevelIntroMode::OnBack(const ObjectMessage&)
{
    if (done)
        return;
    done = true;
    game.RequestStart();
    // The unplayed game mode goes too: the level selection is the only screen left.
    FadeTo(std::make_unique<ChooseLevelMode>(services, services.progress.CurrentStage(), false, false),
           ModeOperation::PopTo);
}
