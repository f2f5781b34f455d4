/*
 * Builds the screen shared by every won level when the mode is entered. It loads the layout group
 * if the background layout is not known yet, sets the background lights cycling, fills in the
 * score, grade, previous best and biggest combo, then lets the subclass add its parts in
 * ShowOwnParts and adds the timing graph. Each reveal is timed from the fade-in in fixed steps,
 * and the buttons come last. Their clicks go to OnContinue, OnMainMenu and OnWatch, which share
 * the leaving flag, so once an exit is under way later clicks do nothing.
 */
#include "Game/Results/WinResultsMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/GenericMessage.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Results/GoalTrophies.h"
#include "Game/Results/RevealTasks.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/ChooseFreeLevelMode.h"
#include "Game/Selection/ChooseLevelMode.h"
#include "Game/Selection/SelectionScreens.h"
#include "Game/Timing/HitErrorGraph.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyInfoPanel.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/WinTrophyMode.h"
#include "Graphics/Font.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
constexpr const char* kBackgroundLayout = "win_backgroundLayout";
constexpr const char* kLayoutFile = "level_win";
constexpr float kCoverSeconds = 0.5f;
// Reveal times count from the start of the fade-in: final score at 0.85 s, grade at 1.2 s, old
// score at 1.45 s, combo at 1.55 s, buttons at 1.9 s.
constexpr float kStepSeconds = 0.35f;
constexpr float kOldScoreDelay = 0.25f;
constexpr float kLightSeconds = 1.5f;

// Light i fades between entries (i-1)%4 and i%4, so neighbouring lights share a colour. Light 4
// goes from the last entry back to the first, and light 5 repeats light 1.
const ColorF kLightColors[] = {
    {1.0f, 0.25f, 0.75f, 1.0f}, {0.2f, 0.9f, 1.0f, 1.0f}, {0.7f, 0.35f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}};
} // namespace

WinResultsMode::WinResultsMode(const GameServices& services, PlayedLevel played)
    : services(services), played(std::move(played))
{
    drawMode = kOpaque;
}

void WinResultsMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    // The group is loaded only when the background layout is not yet in the resource manager, so
    // entering the screen again does not reload it.
    if (resources.GetObject<SceneLayout>(Name(kBackgroundLayout)) == nullptr)
        TryLoadGroup(resources, kLayoutFile);
    if (SceneNode* background = InstantiateOptional(services.resources, *this, kBackgroundLayout))
    {
        // Walks spot_light_1, spot_light_2, and so on, stopping at the first missing number, so a
        // gap in the numbering hides the lights after it.
        for (int i = 1;; ++i)
        {
            SceneNode* light = FindNodeBelow(background, "spot_light_" + std::to_string(i));
            if (light == nullptr)
                break;
            const ColorF& a = kLightColors[static_cast<size_t>(i - 1) % std::size(kLightColors)];
            const ColorF& b = kLightColors[static_cast<size_t>(i) % std::size(kLightColors)];
            CycleColors(light, a, b, kLightSeconds);
        }
        CycleColors(FindNodeBelow(background, "background_overlay"), ColorF{1.0f, 1.0f, 1.0f, 1.0f},
                    ColorF{0.6f, 0.5f, 0.9f, 1.0f}, kLightSeconds);
    }
    SceneNode* layout = InstantiateOptional(services.resources, *this, ResultsLayout());
    // The rest of Enter still runs and passes the null layout to each helper below.
    if (layout == nullptr)
        LOG("The scene layout '%s' is missing: the results show without it.\n", ResultsLayout());
    FadeInFromBlack(*this, kCoverSeconds);

    // A rank of -1 means the win did not enter the high-score table; exactly one of the two
    // banners is shown.
    const bool ranked = played.win.rank != -1;
    ShowBelow(layout, "hiscore", ranked);
    ShowBelow(layout, "nohiscore", !ranked);
    PopInAfter(FindNodeBelow(layout, ranked ? "hiscore" : "nohiscore"), kCoverSeconds);

    SetTextBelow(layout, "number_final_score", std::to_string(played.result.score));
    SetFrameBelow(layout, "grade", played.result.grade);
    PopInAfter(FindNodeBelow(layout, "number_final_score"), kCoverSeconds + kStepSeconds);
    PopInAfter(FindNodeBelow(layout, "grade"), kCoverSeconds + 2 * kStepSeconds);

    // A previous score of -1 means there was no earlier best. The old score, its label and its
    // grade are then hidden and never filled in.
    const bool before = played.win.previousScore != -1;
    ShowBelow(layout, "number_old_score", before);
    ShowBelow(layout, "text_old_score", before);
    ShowBelow(layout, "old_grade", before);
    if (before)
    {
        SetTextBelow(layout, "number_old_score", std::to_string(played.win.previousScore));
        SetFrameBelow(layout, "old_grade", played.win.previousGrade);
        PopInAfter(FindNodeBelow(layout, "number_old_score"), kCoverSeconds + 2 * kStepSeconds + kOldScoreDelay);
    }
    SetTextBelow(layout, "number_combo_count", std::to_string(played.biggestCombo));
    PopInAfter(FindNodeBelow(layout, "number_combo_count"), kCoverSeconds + 3 * kStepSeconds);
    // Runs after the common fields are set and before the buttons are timed. WinLevelMode sends
    // its win message from here, so the message goes out on entering the screen.
    ShowOwnParts(layout);
    AddHitErrorGraph();
    // The ways on come last, once everything is revealed.
    ShowAfter(FindNodeBelow(layout, "Continue"), kCoverSeconds + 4 * kStepSeconds);
    ShowAfter(FindNodeBelow(layout, "MainMenu"), kCoverSeconds + 4 * kStepSeconds);
    ShowAfter(FindNodeBelow(layout, "Watch"), kCoverSeconds + 4 * kStepSeconds);
    RouteObjectMessage(Name("Continue"), kButtonClick, &WinResultsMode::OnContinue);
    RouteObjectMessage(Name("MainMenu"), kButtonClick, &WinResultsMode::OnMainMenu);
    RouteObjectMessage(Name("Watch"), kButtonClick, &WinResultsMode::OnWatch);
}

void WinResultsMode::OnWatch(const ObjectMessage&)
{
    // leaving takes the result of StartWatching, so if that returns false the other exits stay
    // open.
    if (leaving)
        return;
    // The play just seen again: the results and its game mode go, the watched play comes.
    leaving = StartWatching(services.window, played.choice);
}

void WinResultsMode::OnContinue(const ObjectMessage&)
{
    if (leaving)
        return;
    // Set before Continue so a second click during the transition is ignored. WinLevelMode's
    // trophy callback calls Continue directly and does not pass through this check.
    leaving = true;
    Continue();
}

void WinResultsMode::OnMainMenu(const ObjectMessage&)
{
    LeaveToMainMenu();
}

void WinResultsMode::LeaveToMainMenu()
{
    if (leaving)
        return;
    leaving = true;
    // The finished game mode below goes too.
    FadeTo(std::make_unique<MainMenuMode>(services), ModeOperation::PopTo);
}

void WinResultsMode::AddHitErrorGraph()
{
    // How early or late the clicks were, in the band the layout leaves free below the scores.
    const GameLevelDataBase* definition = played.choice.definition;
    // The graph needs the level's click windows and at least one recorded offset, so without
    // either no graph is added.
    if (definition == nullptr || played.result.offsetsMs.empty())
        return;
    // A fixed rectangle that does not come from the layout, so if the layout's free band moves,
    // these numbers must change with it.
    auto graph = std::make_unique<HitErrorGraph>(Rectf{250.0f, 452.0f, 300.0f, 90.0f}, definition->perfectClickMS,
                                                 definition->goodClickMS);
    graph->SetOffsets(played.result.offsetsMs);
    graph->SetFont(services.resources.GetObject<Graphics::Font>(Name("Verdana8")));
    Add(std::move(graph));
}
