/*
 * Builds the lose screen over the game mode. Enter loads and instantiates the loss layout, slides
 * it in, shows the song's cassette, adds the free-play or city mode panel, and fills in the
 * percentage, the duration and the score. The buttons are revealed last. The leaving flag lets
 * only the first way on act. Main menu and new song fade with PopTo, taking the game mode below
 * with the rest of the stack.
 */
#include "Game/Results/LoseLevelMode.h"

#include "Base/Log.h"
#include "Framework/CompositeTasks.h"
#include "Framework/LookupText.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"
#include "Framework/TimedTask.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Results/PlayedTime.h"
#include "Game/Results/RevealTasks.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/ChooseFreeLevelMode.h"
#include "Game/Selection/SelectionScreens.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 800.0f;
constexpr float kButtonsDelay = 0.9f;
} // namespace

LoseLevelMode::LoseLevelMode(const GameServices& services, PlayedLevel played)
    : services(services), played(std::move(played))
{
    // The lose screen is drawn opaque.
    drawMode = kOpaque;
}

std::string LoseLevelMode::CompletedText(double playedSeconds, double songSeconds)
{
    // For example, 30 s played of a 60 s song gives "50% " followed by the looked-up COMPLETE
    // text.
    return std::to_string(PlayedPercentage(playedSeconds, songSeconds)) + "% " + LookupText("COMPLETE");
}

std::string LoseLevelMode::DurationText(double playedSeconds)
{
    return LookupText("DURATION") + ": " + MinutesAndSeconds(playedSeconds);
}

void LoseLevelMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kLayoutFile);
    // The routes are set before the layout is made, so they exist even when the layout is missing
    // and the screen stays empty.
    RouteObjectMessage(Name("TryAgain"), kButtonClick, &LoseLevelMode::OnTryAgain);
    RouteObjectMessage(Name("MainMenu"), kButtonClick, &LoseLevelMode::OnMainMenu);
    RouteObjectMessage(Name("NewSong"), kButtonClick, &LoseLevelMode::OnNewSong);
    RouteObjectMessage(Name("Watch"), kButtonClick, &LoseLevelMode::OnWatch);
    SceneNode* layout = InstantiateOptional(services.resources, *this, kLayout);
    if (layout == nullptr)
    {
        LOG("The scene layout '%s' is missing: the lose screen shows without it.\n", kLayout);
        return;
    }
    // The layout starts 800 units left of its place and slides home over 0.5 s.
    SlideIn(layout, kSlideDistance, kSlideSeconds);
    const GameLevelDataBase* definition = played.choice.definition;
    if (SceneNode* cassette = FindNodeBelow(layout, "cassette"); cassette != nullptr && definition != nullptr)
        for (SceneNode* child : cassette->GetChildren())
            child->SetVisible(child->GetNodeName() == definition->song);
    // This flag picks which mode panel is made. Only the free-play panel gets a difficulty frame,
    // taken from the choice's selector.
    const bool freePlay = played.choice.playKind == 1;
    if (SceneNode* mode = InstantiateOptional(
            services.resources, *this, freePlay ? "level_loss_freeplay_modeLayout" : "level_loss_city_modeLayout"))
    {
        if (freePlay)
            SetFrameBelow(mode, "difficulty", played.choice.selector);
    }
    SceneNode* stats = FindNodeBelow(layout, "stats");
    SetTextBelow(stats, "text_completed_percentage", CompletedText(played.playedSeconds, played.songSeconds));
    SetTextBelow(stats, "text_duration", DurationText(played.playedSeconds));
    // The score shown is the run's own, not the stored best.
    SetTextBelow(FindNodeBelow(layout, "score"), "score_number", std::to_string(played.result.score));
    // The ways on come last.
    ShowAfter(FindNodeBelow(layout, "buttons"), kButtonsDelay);
}

void LoseLevelMode::TryAgain()
{
    // The first way on wins. Later clicks, and TryAgain called from outside, do nothing.
    if (leaving)
        return;
    leaving = true;
    // The game mode below goes with the stack, and its music with it.
    StartGame(services.window, played.choice);
}

void LoseLevelMode::OnWatch(const ObjectMessage&)
{
    if (leaving)
        return;
    // Leaving becomes true only when StartWatching reports success, so a failed start keeps the
    // other buttons usable.
    leaving = StartWatching(services.window, played.choice);
}

void LoseLevelMode::OnTryAgain(const ObjectMessage&)
{
    TryAgain();
}

void LoseLevelMode::OnMainMenu(const ObjectMessage&)
{
    if (leaving)
        return;
    leaving = true;
    // PopTo replaces the whole stack, the game mode included, with the main menu.
    FadeTo(std::make_unique<MainMenuMode>(services), ModeOperation::PopTo);
}

void LoseLevelMode::OnNewSong(const ObjectMessage&)
{
    if (leaving)
        return;
    leaving = true;
    // The free song selection replaces the whole stack in the same way.
    FadeTo(std::make_unique<ChooseFreeLevelMode>(services, false), ModeOperation::PopTo);
}
