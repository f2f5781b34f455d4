/*
 * Runs the practice set-up. Enter builds the layout, measures the song in bars, clamps the
 * starting plan to that length and routes every button to OnButton. OnButton splits each button's
 * name into a setting and a direction for Change, which adjusts the plan and redraws it through
 * Show. Start passes a copy of the choice that carries the plan to StartGame. The started flag
 * stops a second Start, and stops Close, once a game is queued. SongBarsOf loads the song's sound
 * group only when it is needed, then turns the song's order lengths into steps and the steps into
 * bars.
 */
#include "Game/Selection/PracticeSetupMode.h"

#include <algorithm>
#include <limits>

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Audio/MusicControl.h"
#include "Base/Log.h"
#include "Framework/LookupText.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelMusic.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Music/MusicManager.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/SelectionScreens.h"
#include "Platform/VirtualKeys.h"
#include "Scene/SceneLayout.h"

namespace
{
const Name kButtonClick("ButtonClick");
// The songs are sounds of this group; a level started from the command line may not have them yet.
constexpr const char* kSongGroup = "game_sounds";
} // namespace

int SongBarsOf(const GameServices& services, const LevelChoice& choice)
{
    if (choice.definition == nullptr)
        return 0;
    const GameLevelDataBase& definition = *choice.definition;
    ResourceManager& resources = services.resources;
    // The song may not be loaded yet. Its group is loaded once and the lookup is repeated. A
    // handle of 0 means no playable music was found, and the song counts as 0 bars.
    if (resources.GetObject<MixerSound>(definition.song) == nullptr)
        TryLoadGroup(resources, kSongGroup);
    const MixerSound* song = resources.GetObject<MixerSound>(definition.song);
    const uint32_t handle = song != nullptr ? song->GetMusicHandle() : 0;
    if (handle == 0)
        return 0;
    const std::vector<int> orders = MusicControl(services.sounds).GetOrderLengths(handle);
    const int steps = MusicManager::StepsOf(MakeMusicLevel(definition, nullptr, resources), orders);
    // The bar count comes from RangeOf over a default plan. A song with no steps reports 0 bars
    // without asking RangeOf.
    return steps > 0 ? RangeOf(PracticePlan{}, steps).songBars : 0;
}

PracticeSetupMode::PracticeSetupMode(const GameServices& services, const LevelChoice& choice)
    : services(services), choice(choice), plan(choice.practice.value_or(DefaultPlan()))
{
    // A practice loops until the player leaves.
    plan.loops = 0;
}

PracticePlan PracticeSetupMode::DefaultPlan()
{
    PracticePlan plan;
    plan.firstBar = 1;
    plan.lastBar = kDefaultLoopBars;
    return plan;
}

void PracticeSetupMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kLayoutFile);
    layout = InstantiateOptional(resources, *this, kLayout);
    if (layout == nullptr)
    {
        LOG("The scene layout '%s' is missing from %s: the practice set-up closes.\n", kLayout, kLayoutFile);
        Close();
        return;
    }
    songBars = SongBarsOf(services, choice);
    if (songBars > 0)
    {
        // With a known length the plan is kept inside the song. For example, in a 32-bar song a
        // plan of bars 40 to 44 becomes 32 to 32. A last bar of 0 or less means "to the end" and
        // becomes the song's last bar. When the length is unknown the plan is left as it came.
        plan.firstBar = std::clamp(plan.firstBar, 1, songBars);
        plan.lastBar = plan.lastBar <= 0 ? songBars : std::clamp(plan.lastBar, plan.firstBar, songBars);
    }
    const std::string title =
        choice.definition != nullptr ? LookupText("song." + choice.definition->song.GetString()) : std::string();
    // The looked-up song title is used when there is one; otherwise the level's name is shown.
    SetTextBelow(layout, "practice_level", title.empty() ? choice.name.GetString() : title);
    for (const char* name : {"practice_speed_down", "practice_speed_up", "practice_first_down", "practice_first_up",
                             "practice_last_down", "practice_last_up", "practice_back", "practice_start"})
        RouteObjectMessage(Name(name), kButtonClick, &PracticeSetupMode::OnButton);
    Show();
}

void PracticeSetupMode::Change(const std::string& setting, int notches)
{
    // A last bar of 0 or less means the song's end. Without a known length it falls back to the
    // first bar, so the loop length is never negative.
    const int lastBar = plan.lastBar > 0 ? plan.lastBar : std::max(songBars, plan.firstBar);
    // Without the song's length the bars are only kept from going below 1.
    const int maxBar = songBars > 0 ? songBars : std::numeric_limits<int>::max() / 2;
    if (setting == "speed")
        plan.speedPercent = PracticePlan::StepSpeed(plan.speedPercent, notches);
    else if (setting == "first")
    {
        // The loop slides along the song and keeps its length.
        const int length = lastBar - plan.firstBar;
        // Example: 32 bars, loop 5 to 8 (length 3), +30 notches. The first bar is clamp(35, 1, 29)
        // = 29 and the last is min(32, 32) = 32.
        plan.firstBar = std::clamp(plan.firstBar + notches, 1, std::max(1, maxBar - length));
        plan.lastBar = std::min(plan.firstBar + length, maxBar);
    }
    else if (setting == "last")
        // The loop's end, never before its first bar.
        plan.lastBar = std::clamp(lastBar + notches, plan.firstBar, maxBar);
    Show();
}

void PracticeSetupMode::Show()
{
    if (layout == nullptr)
        return;
    SetTextBelow(layout, "practice_speed", "SPEED " + std::to_string(plan.speedPercent) + " %");
    SetTextBelow(layout, "practice_first", "FROM BAR " + std::to_string(plan.firstBar));
    const std::string last = plan.lastBar > 0 ? std::to_string(plan.lastBar) : "THE END";
    SetTextBelow(layout, "practice_last",
                 "TO BAR " + last + (songBars > 0 ? " OF " + std::to_string(songBars) : std::string()));
}

void PracticeSetupMode::OnButton(const ObjectMessage& message)
{
    const Object* sender = GetObject(message.sender);
    if (sender == nullptr)
        return;
    const std::string name = sender->GetName().GetString();
    if (name == "practice_back")
        Close();
    else if (name == "practice_start")
        Start();
    else if (const size_t at = name.rfind('_'); name.rfind("practice_", 0) == 0 && at > 9)
        Change(name.substr(9, at - 9), name.substr(at + 1) == "up" ? 1 : -1);
}

MessageResult PracticeSetupMode::KeyDown(int key)
{
    if (key == VirtualKey::Escape)
    {
        Close();
        return MessageResult::Handled;
    }
    if (key == VirtualKey::Return)
    {
        Start();
        return MessageResult::Handled;
    }
    // Keys other than Escape and Return go to the router's own handling.
    return MessageRouter::KeyDown(key);
}

void PracticeSetupMode::Start()
{
    // A second START while the first is queued starts nothing more.
    if (started || !plan.Problem().empty())
        return;
    started = true;
    LevelChoice practised = choice;
    practised.practice = plan;
    // The practice copy carries no next level.
    practised.nextLevel = Name();
    if (!StartGame(services.window, practised))
        started = false;
}

void PracticeSetupMode::Close()
{
    // Once a start is queued, no pop is queued; the start's own hand-over replaces the stack.
    if (services.window != nullptr && !started)
        services.window->QueueModeOperation(this, ModeOperation::Pop);
}
