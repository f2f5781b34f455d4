/*
 * Shows the level selection for one stage and starts the level the player picks. Enter loads the
 * layout and the background of the stage's city, routes the buttons, builds the podiums and starts
 * the city's music; Exit stops that music and drops the cassette connections. Each podium's play
 * button name maps to its level in levelOfButton, and the catch-all ButtonClick route
 * (OnAnyButton) looks up the sender's name there, so buttons that are not in the map do nothing.
 * PlayLevel checks the unlocks, then opens the editor, pushes practice set-up, or starts the game,
 * with the tutorial first when PlaysTutorialFirst says so.
 */
#include "Game/Selection/ChooseLevelMode.h"

#include <algorithm>
#include <utility>

#include "Audio/MixerSoundManager.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Levels/TutorialLevelData.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/GameModeMaker.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/LevelStartRule.h"
#include "Game/Selection/PracticeSetupMode.h"
#include "Game/Selection/SelectionLocks.h"
#include "Game/Selection/SelectionScreens.h"
#include "Game/Trophies/CaptionedTrophyPanel.h"
#include "Game/Trophies/TrophyKeeper.h"
#include "Game/Tutorial/TutorialResources.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/ButtonNode.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
constexpr const char* kLayout = "LevelSelectLayout";
constexpr const char* kLayoutFile = "level_select";
constexpr int kTitleFrames = 7;

} // namespace

ChooseLevelMode::ChooseLevelMode(const GameServices& services, int stage, bool edit, bool showNewCompletion)
    : services(services), stage(std::clamp(stage, kFirstStage, kLastStage)), edit(edit),
      showNewCompletion(showNewCompletion)
{
    drawMode = kOpaque;
}

ChooseLevelMode::~ChooseLevelMode() = default;

const char* ChooseLevelMode::BackgroundLayout(int currentStage)
{
    // Two stages share a city: stage 5 gives 5 / 2 = 2, which is the Miami background.
    switch (currentStage / 2)
    {
    case 0:
        return "NYLevelSelectBGLayout";
    case 1:
        return "LALevelSelectBGLayout";
    case 2:
        return "MiamiLevelSelectBGLayout";
    case 3:
        return "LondonLevelSelectBGLayout";
    default:
        // An empty name makes ShowBackground show no background at all.
        return "";
    }
}

void ChooseLevelMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    LOG("Level selection of stage %d\n", stage);
    ResourceManager& resources = services.resources;
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        TryLoadGroup(resources, kLayoutFile);
    ShowBackground();
    SceneNode* layout = InstantiateRequired(services.resources, *this, kLayout, kLayoutFile);
    RouteObjectMessage(Name("button_back"), kButtonClick, &ChooseLevelMode::OnBack);
    RouteObjectMessage(Name("button_next_stage"), kButtonClick, &ChooseLevelMode::OnNextStage);
    RouteObjectMessage(Name("button_prev_stage"), kButtonClick, &ChooseLevelMode::OnPrevStage);
    RouteObjectMessage(Name("button_practice"), kButtonClick, &ChooseLevelMode::OnPractice);
    RouteMessage(kButtonClick, &ChooseLevelMode::OnAnyButton);
    practiceButton = FindNodeBelow(layout, "button_practice");
    rolloverText = FindNodeBelow(layout, "text_rollover");
    // In edit mode the practice button is hidden, and SetPracticing refuses to switch practice on.
    if (edit)
        HideAndDisable(practiceButton);
    ShowStageTitles(layout);
    // The goals tell their tasks on the caption line, which starts empty.
    SceneNode* rollover = FindNodeBelow(layout, "text_rollover");
    SetTextBelow(layout, "text_rollover", "");
    Add(std::make_unique<CaptionedTrophyPanel>(FindNodeBelow(layout, "goal_box"), TrophyCaption(rollover, ""),
                                               &services.resources));
    BuildPodiums(layout, rollover);
    const int current = services.progress.CurrentStage();
    // The music follows the progress's current stage, not the stage shown here: current stage 3
    // plays "music_loop_city_2". The slot is kept so that Exit can stop it.
    musicSlot = services.sounds.PlayByName(Name("music_loop_city_" + std::to_string(current / 2 + 1)), false);
}

void ChooseLevelMode::Exit()
{
    // Only a non-negative slot is stopped, and the slot is then reset so that a second Exit stops
    // nothing.
    if (musicSlot >= 0)
        services.sounds.StopSlot(musicSlot);
    musicSlot = -1;
    // Clearing the connections detaches the cassette handlers, which capture this, before the base
    // class tears the scene down.
    connections.clear();
    SceneApplicationMode::Exit();
}

void ChooseLevelMode::ShowBackground()
{
    // The city comes from the progress's current stage. The background's "stage" frame is set to
    // stage % 2 only above stage 1; for example, stage 3 gets frame 1.
    const std::string name = BackgroundLayout(services.progress.CurrentStage());
    if (name.empty())
        return;
    SceneNode* background = InstantiateOptional(services.resources, *this, name);
    if (background != nullptr && stage > 1)
        SetFrameBelow(background, "stage", stage % 2);
}

void ChooseLevelMode::ShowStageTitles(SceneNode* layout)
{
    SceneNode* prev = FindNodeBelow(layout, "button_prev_stage");
    SceneNode* next = FindNodeBelow(layout, "button_next_stage");
    if (stage == kFirstStage)
    {
        HideAndDisable(prev);
        ShowBelow(layout, "Title_prev", false);
    }
    else
    {
        ShowAndEnable(prev);
        // The previous title shows frame stage - 2 and the next title shows frame stage, each
        // clamped to 0 to 6: at stage 3 that is frames 1 and 3.
        SetFrameBelow(layout, "Title_prev", std::clamp(stage - 2, 0, kTitleFrames - 1));
    }
    if (stage == kLastStage)
    {
        HideAndDisable(next);
        ShowBelow(layout, "Title_next", false);
    }
    else
    {
        ShowAndEnable(next);
        SetFrameBelow(layout, "Title_next", std::clamp(stage, 0, kTitleFrames - 1));
    }
    // A locked neighbour is named but cannot be entered, as on the city map.
    const Unlocks unlocks = SelectionUnlocks(services, edit);
    // Each neighbour's button stays visible when that neighbour exists but is disabled when it is
    // locked; GoToStage checks the lock again anyway.
    for (const auto& [button, neighbour] : {std::pair{prev, stage - 1}, std::pair{next, stage + 1}})
        if (auto* enable = dynamic_cast<IEnable*>(button); enable != nullptr && !unlocks.IsStageOpen(neighbour))
            enable->SetEnabled(false);
}

void ChooseLevelMode::BuildPodiums(SceneNode* layout, SceneNode* rollover)
{
    std::vector<GameLevelData*> levels;
    levels = services.levels.GetStage(stage);
    // With no levels, the loop further down hides every podium and its play button.
    if (levels.empty())
        // Shown as a stage with nothing unlocked rather than ending the program.
        LOG("Couldn't load levels: stage %d has no levels; its podiums stay locked.\n", stage);
    if (levels.size() > static_cast<size_t>(kPodiums))
        levels.resize(static_cast<size_t>(kPodiums));

    LevelProgress& progress = services.progress;
    std::vector<LevelRecord> records;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        // Podiums are numbered from 1: index 0 uses "podium_1" and "podium_1_playbutton".
        const std::string number = std::to_string(i + 1);
        SceneNode* node = FindNodeBelow(layout, "podium_" + number);
        const Name buttonName("podium_" + number + "_playbutton");
        SceneNode* button = FindNodeBelow(layout, buttonName.GetString());
        podiums.push_back(std::make_unique<ChooseLevelPodium>(services.resources, *levels[i], node, button,
                                                              stage == 1 && i == 0, this, &services.trophies.Get(),
                                                              TrophyCaption(rollover, "")));
        // The key is the button's name, which OnAnyButton compares with the sender's name.
        levelOfButton[buttonName] = levels[i];
        // records, levels and podiums share one index, which the plan's indices also use.
        records.push_back(progress.Record(levels[i]->name.GetString()));
        // A click on the song's cassette is a click of the play button.
        if (SceneNode* cassette = podiums.back()->GetSongCassette(); cassette != nullptr && button != nullptr)
        {
            cassette->SetHitTest(true);
            connections.emplace_back(cassette->mouseUp.connect(
                [this, button](SceneNode*, Vector2f, MouseButton)
                {
                    // A cassette click is ignored while its play button is disabled. Otherwise a
                    // ButtonClick sent from the button goes through HandleMessage and takes the
                    // same route as a real click.
                    auto* enable = dynamic_cast<IEnable*>(button);
                    if (enable != nullptr && !enable->IsEnabled())
                        return;
                    ObjectMessage click;
                    click.sender = button->GetHandle();
                    click.name = kButtonClick;
                    HandleMessage(click);
                }));
        }
    }
    // Unused podiums are hidden: with 3 levels, podium_4 up to podium_kPodiums are hidden along
    // with their play buttons.
    for (size_t i = levels.size() + 1; i <= static_cast<size_t>(kPodiums); ++i)
    {
        ShowBelow(layout, "podium_" + std::to_string(i), false);
        HideAndDisable(FindNodeBelow(layout, "podium_" + std::to_string(i) + "_playbutton"));
    }

    plan = PlanPodiums(records, stage == 1, showNewCompletion);
    // The plan's indices point into levels, and the seen marks are saved before any animation
    // plays.
    for (int i : plan.markSeenCompleted)
        progress.MarkSeenCompleted(levels[static_cast<size_t>(i)]->name.GetString());
    for (int i : plan.markSeenUnlocked)
        progress.MarkSeenUnlocked(levels[static_cast<size_t>(i)]->name.GetString());

    // The progress decides which podiums are open, the highlight and the reveals; a locked podium
    // keeps its closed cassette until a win unlocks it.
    const Unlocks unlocks = SelectionUnlocks(services, edit);
    for (size_t i = 0; i < podiums.size(); ++i)
    {
        const int index = static_cast<int>(i);
        // The podiums that play a completion or an unlock are skipped here; their animations
        // decide what they show.
        if (index == plan.completion || index == plan.unlock)
            continue;
        if (unlocks.IsLevelOpen(levels[i]->name.GetString()))
            podiums[i]->ShowUnlocked(records[i]);
        else
            podiums[i]->ShowLocked();
        podiums[i]->SetHighlighted(plan.IsHighlightedAtOnce(index));
    }
    // The completion plays first, and the unlock after it.
    auto unlock = [this]
    {
        if (plan.unlock < 0)
            return;
        ChooseLevelPodium& podium = *podiums[static_cast<size_t>(plan.unlock)];
        const std::string name = podium.GetLevel().name.GetString();
        // The record is read from progress again when the unlock plays, and the unlock is marked
        // seen only when the animation's callback runs.
        podium.PlayUnlock(services.progress.Record(name),
                          [&progress = services.progress, name] { progress.MarkSeenUnlocked(name); });
    };
    if (plan.completion >= 0)
    {
        ChooseLevelPodium& podium = *podiums[static_cast<size_t>(plan.completion)];
        // The completing podium loses its highlight while its completion plays; the unlock follows
        // as the completion's callback.
        podium.SetHighlighted(false);
        podium.PlayCompletion(records[static_cast<size_t>(plan.completion)], unlock);
    }
    else
        unlock();
}

const GameLevelDataBase* ChooseLevelMode::LevelOfButton(const Name& button) const
{
    const auto it = levelOfButton.find(button);
    // Names that are not in the map give null, which OnAnyButton treats as a button that is not a
    // podium.
    return it != levelOfButton.end() ? it->second : nullptr;
}

void ChooseLevelMode::OnBack(const ObjectMessage&)
{
    FadeTo(std::make_unique<MainMenuMode>(services), ModeOperation::Replace);
}

void ChooseLevelMode::OnNextStage(const ObjectMessage&)
{
    GoToStage(stage + 1);
}

void ChooseLevelMode::OnPrevStage(const ObjectMessage&)
{
    GoToStage(stage - 1);
}

void ChooseLevelMode::GoToStage(int next)
{
    // Stages out of range are ignored silently; locked stages are logged and not entered.
    if (next < kFirstStage || next > kLastStage)
        return;
    if (!SelectionUnlocks(services, edit).IsStageOpen(next))
    {
        LOG("Stage %d is locked: it is not opened.\n", next);
        return;
    }
    // The current stage is saved first, so the new mode's background and music follow it.
    services.progress.SetCurrentStage(next);
    if (services.window != nullptr)
        services.window->QueueModeOperation(std::make_unique<ChooseLevelMode>(services, next, edit, false),
                                            ModeOperation::Replace);
}

void ChooseLevelMode::OnPractice(const ObjectMessage&)
{
    SetPracticing(!practicing);
}

void ChooseLevelMode::SetPracticing(bool on)
{
    // Practice can never be on in edit mode, whatever is asked for.
    practicing = on && !edit;
    if (auto* button = dynamic_cast<ButtonNode*>(practiceButton))
        button->SetText(practicing ? "PRACTICE: ON" : "PRACTICE");
    if (auto* caption = dynamic_cast<TextSpriteNode*>(rolloverText))
        caption->SetText(practicing ? "Choose a level to practise" : "");
}

void ChooseLevelMode::OnAnyButton(const ObjectMessage& message)
{
    // A sender that no longer exists is ignored.
    const Object* sender = GetObject(message.sender);
    if (sender == nullptr)
        return;
    if (const GameLevelDataBase* level = LevelOfButton(sender->GetName()))
        PlayLevel(*level);
}

void ChooseLevelMode::PlayLevel(const GameLevelDataBase& level)
{
    // Every route to a level, whether button or cassette, passes this lock check.
    if (!SelectionUnlocks(services, edit).IsLevelOpen(level.name.GetString()))
    {
        LOG("The level %s is locked: it is not started.\n", level.name.GetText());
        return;
    }
    ResourceManager& resources = services.resources;
    if (edit)
    {
        OpenEditor(services.window, level.name, 0);
        return;
    }
    if (practicing)
    {
        // The level itself, never its tutorial.
        try
        {
            // Practice always uses difficulty 0 and carries the shown stage as the selector.
            LevelChoice choice = ChooseLevel(resources, level.name.GetString(), 0);
            choice.selector = stage;
            choice.stage = services.progress.CurrentStage();
            if (services.window != nullptr)
                services.window->QueueModeOperation(std::make_unique<PracticeSetupMode>(services, choice),
                                                    ModeOperation::Push);
        }
        catch (const std::exception& error)
        {
            LOG("%s\n", error.what());
        }
        return;
    }
    LevelChoice choice;
    try
    {
        // The tutorial group is loaded only when the level names a tutorial that is not yet held.
        if (!level.tutorialName.IsEmpty() && resources.GetObject<TutorialLevelData>(level.tutorialName) == nullptr)
            TryLoadGroup(resources, "tutorial_levels");
        const bool tutorialDone = services.progress.Tutorial(level.tutorialName.GetString()).completed;
        bool tutorialFirst = PlaysTutorialFirst(stage, level, tutorialDone);
        if (tutorialFirst)
        {
            try
            {
                choice = ChooseLevel(resources, level.tutorialName.GetString(), 0);
                // The choice and the tutorial both name the level, so the level follows once the
                // tutorial ends.
                choice.nextLevel = level.name;
                SetTutorialNextLevel(resources, level.tutorialName, level.name);
                LOG("The beginner tutorial is played before %s\n", level.name.GetText());
            }
            catch (const std::exception& error)
            {
                // Without its tutorial the level itself is played rather than nothing at all.
                LOG("%s\n", error.what());
                tutorialFirst = false;
            }
        }
        if (!tutorialFirst)
        {
            // The level alone is chosen at difficulty 0, with the shown stage as selector and the
            // progress's stage.
            choice = ChooseLevel(resources, level.name.GetString(), 0);
            choice.selector = stage;
            choice.stage = services.progress.CurrentStage();
        }
    }
    catch (const std::exception& error)
    {
        // If the level itself fails, the error is logged and nothing is started.
        LOG("%s\n", error.what());
        return;
    }
    // The game starts alone on the stack, with this mode not kept below it.
    StartGame(services.window, choice);
}
