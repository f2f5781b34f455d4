/*
 * Drives the nodes of one level's podium. The constructor sets the song title and hides the
 * highlight. The selection screen then calls ShowLocked or ShowUnlocked for a still view, or
 * PlayUnlock or PlayCompletion to animate a change. Both animations start by calling ShowUnlocked,
 * so they end in the same state as the still view and only add timed tasks on the podium's nodes.
 * Goal icons are made on the first ShowGoals call alone, guarded by iconsMade, so a later reveal
 * adds no second set to the screen's database.
 */
#include "Game/Selection/ChooseLevelPodium.h"

#include "Framework/Components.h"
#include "Framework/CompositeTasks.h"
#include "Framework/Interpolator.h"
#include "Framework/LookupText.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"
#include "Framework/TimedTask.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Progress/LevelRecord.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Trophies/TrophyTaskIcon.h"
#include "Graphics/Font.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneNode.h"

namespace
{
constexpr float kHighlightSeconds = 0.2f;
constexpr float kPopSeconds = 0.25f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSparkleSeconds = 0.8f;
constexpr float kCassetteSeconds = 0.4f;
constexpr float kGoalStagger = 0.1f;

// A null parent gives null, so lookups chain through missing nodes without checks, as in
// Child(Child(podium, "hilite"), "selected").
SceneNode* Child(SceneNode* parent, const char* name)
{
    return parent != nullptr ? parent->FindChild(Name(name)) : nullptr;
}

// Waits `delay`, grows the node to the peak in kPopSeconds, then settles back to 1 in
// kSettleSeconds: 0.35 s after the delay in all. Callers set the scale to 0 first, so the node
// pops from nothing. The peak comes from Comfort::CalmZoom(1.2f).
std::unique_ptr<Task> PopIn(float delay)
{
    auto pop = std::make_unique<SerialTask>();
    pop->Add(std::make_unique<TimedTask>(delay));
    const float peak = Comfort::CalmZoom(1.2f);
    pop->Add(std::make_unique<NodeScaleTask>(peak, peak, kPopSeconds, LinearInterpolator::Shared()));
    pop->Add(std::make_unique<NodeScaleTask>(1.0f, 1.0f, kSettleSeconds, LinearInterpolator::Shared()));
    return pop;
}

// Wraps a callback as a task that runs it once and reports Done. Inside a SerialTask it therefore
// runs after every task queued before it. An empty function is skipped.
std::unique_ptr<Task> Call(std::function<void()> function)
{
    return std::make_unique<FunctionTask<Object>>(
        [function = std::move(function)](Object*, float)
        {
            if (function)
                function();
            return TaskStatus::Done;
        });
}

// A node that does not implement IEnable is left as it is.
void SetButtonEnabled(SceneNode* button, bool enabled)
{
    if (auto* enable = dynamic_cast<IEnable*>(button))
        enable->SetEnabled(enabled);
}
} // namespace

ChooseLevelPodium::ChooseLevelPodium(ResourceManager& resources, const GameLevelDataBase& level, SceneNode* podium,
                                     SceneNode* playButton, bool firstLevelOfGame, ObjectDatabase* screen,
                                     TrophyManager* trophies, TrophyCaption caption)
    : resources(resources), level(level), podium(podium), playButton(playButton), firstLevelOfGame(firstLevelOfGame),
      screen(screen), trophies(trophies), caption(std::move(caption))
{
    // The title is looked up in the text table under "song." followed by the song's name.
    SetTextBelow(podium, "text_song_title", LookupText("song." + level.song.GetString()));
    // The highlight starts fully transparent, so the first SetHighlighted(true) fades in over the
    // full 0.2 s.
    if (SceneNode* selected = Child(Child(podium, "hilite"), "selected"))
        selected->SetAlpha(0.0f);
}

SceneNode* ChooseLevelPodium::GetSongCassette() const
{
    // The cassette node holds one child per song, named after the song; null if the child or the
    // cassette is missing.
    return Child(Child(podium, "cassette"), level.song.GetText());
}

void ChooseLevelPodium::ShowUnlocked(const LevelRecord& record)
{
    if (SceneNode* cassette = Child(podium, "cassette"))
    {
        cassette->SetVisible(true);
        cassette->SetAlpha(1.0f);
        // Only the child named after this level's song stays visible; the other songs' cassettes
        // are hidden.
        for (SceneNode* child : cassette->GetChildren())
            child->SetVisible(child->GetNodeName() == level.song);
    }
    if (SceneNode* title = Child(podium, "text_song_title"))
    {
        title->SetVisible(true);
        title->SetAlpha(1.0f);
    }
    ShowBelow(podium, "cassette_locked", false);
    if (playButton != nullptr)
    {
        SetButtonEnabled(playButton, true);
        playButton->SetVisible(true);
    }
    ShowGoals();
    ShowRecord(record);
}

void ChooseLevelPodium::ShowLocked()
{
    // The completed group is hidden too, so a locked podium never shows a grade or a score.
    for (const char* name : {"cassette", "text_song_title", "completed"})
        if (SceneNode* node = Child(podium, name))
            node->SetVisible(false);
    // The goals come in with the unlock, as the song does.
    for (int k = 1; k <= kGoals; ++k)
        if (SceneNode* goal = Child(podium, ("goal_" + std::to_string(k)).c_str()))
            goal->SetVisible(false);
    if (SceneNode* locked = Child(podium, "cassette_locked"))
    {
        locked->SetVisible(true);
        locked->SetAlpha(1.0f);
    }
    if (playButton != nullptr)
    {
        // The button stays visible but disabled, so it still marks its place on a locked podium.
        SetButtonEnabled(playButton, false);
        playButton->SetVisible(true);
    }
}

void ChooseLevelPodium::ShowGoals()
{
    // A goal for each of the level's trophy tasks, with the task's icon and its stamp.
    const size_t tasks = level.trophies.size();
    for (int k = 1; k <= kGoals; ++k)
    {
        SceneNode* goal = Child(podium, ("goal_" + std::to_string(k)).c_str());
        // Goal k shows when the level has at least k trophy tasks. With 3 tasks, goals 1–3 show
        // and 4–5 hide; tasks past the fifth get no goal.
        const bool shown = tasks >= static_cast<size_t>(k);
        if (goal == nullptr)
            continue;
        goal->SetVisible(shown);
        // Goal k's icon takes task k−1. It is made only on the first pass, and only when both a
        // screen database and a trophy manager were given.
        if (shown && !iconsMade && screen != nullptr && trophies != nullptr)
            screen->Add(std::make_unique<TrophyTaskIcon>(goal, level.trophies[static_cast<size_t>(k) - 1], level.name,
                                                         caption, *trophies, &resources));
    }
    // This is set after the first pass even if no icon was made. Screen and trophies are fixed at
    // construction, so a later pass could not make one either.
    iconsMade = true;
}

void ChooseLevelPodium::ShowRecord(const LevelRecord& record)
{
    SceneNode* completed = Child(podium, "completed");
    if (completed == nullptr)
        return;
    completed->SetVisible(record.completed);
    if (!record.completed)
        return;
    // The score's font is loaded with the resource group that holds it.
    if (resources.GetObject<Graphics::Font>(Name("AlbaMatter17")) == nullptr)
        TryLoadGroup(resources, "resources");
    SetFrameBelow(completed, "grade", record.grade);
    SetTextBelow(completed, "score", std::to_string(record.score));
    // The still view keeps the sparkle hidden; only PlayCompletion shows it.
    ShowBelow(completed, "sparkle", false);
}

void ChooseLevelPodium::PlayCompletion(const LevelRecord& record, std::function<void()> then)
{
    // The final still state comes first, so the grade and score are already in place as the group
    // pops in.
    ShowUnlocked(record);
    SceneNode* completed = Child(podium, "completed");
    if (completed == nullptr)
    {
        // With no completed node there is nothing to animate, so `then` runs at once.
        if (then)
            then();
        return;
    }
    completed->SetScale(0.0f, 0.0f);
    auto reveal = std::make_unique<SerialTask>();
    reveal->Add(PopIn(0.0f));
    if (SceneNode* sparkle = Child(completed, "sparkle"))
    {
        sparkle->SetVisible(true);
        sparkle->SetAlpha(1.0f);
        // The sparkle's fade runs on its own node, in parallel with the reveal. It waits
        // kPopSeconds for the pop to peak, fades for 0.8 s, then hides: it is gone at 1.05 s.
        auto fade = std::make_unique<SerialTask>();
        fade->Add(std::make_unique<TimedTask>(kPopSeconds));
        fade->Add(std::make_unique<NodeAlphaTask>(0.0f, kSparkleSeconds));
        fade->Add(std::make_unique<NodeVisibleTask>(false));
        sparkle->AddTask(std::move(fade));
    }
    // The pop takes 0.35 s and the wait 0.8 s, so `then` runs at 1.15 s, after the sparkle has
    // faded.
    reveal->Add(std::make_unique<TimedTask>(kSparkleSeconds));
    reveal->Add(Call(std::move(then)));
    completed->AddTask(std::move(reveal));
}

void ChooseLevelPodium::PlayUnlock(const LevelRecord& record, std::function<void()> markSeen)
{
    // The callback runs before any state or animation is applied.
    if (markSeen)
        markSeen();
    ShowUnlocked(record);
    // Fades out any highlight left on, so the unlock ends with a fresh fade-in.
    SetHighlighted(false);
    // The closed cassette is shown over the open one and fades away.
    if (SceneNode* locked = Child(podium, "cassette_locked"))
    {
        locked->SetVisible(true);
        locked->SetAlpha(1.0f);
        auto fade = std::make_unique<SerialTask>();
        fade->Add(std::make_unique<NodeAlphaTask>(0.0f, kCassetteSeconds));
        fade->Add(std::make_unique<NodeVisibleTask>(false));
        locked->AddTask(std::move(fade));
    }
    for (const char* name : {"cassette", "text_song_title"})
        if (SceneNode* node = Child(podium, name))
        {
            // These fade in over the same 0.4 s in which the closed cassette fades out, so the two
            // cross-fade.
            node->SetAlpha(0.0f);
            node->AddTask(std::make_unique<NodeAlphaTask>(1.0f, kCassetteSeconds));
        }
    // Goals start popping when the cross-fade ends, each one 0.1 s after the one before.
    float delay = kCassetteSeconds;
    for (int k = 1; k <= kGoals; ++k)
        if (SceneNode* goal = Child(podium, ("goal_" + std::to_string(k)).c_str()); goal && goal->GetLocal().visible)
        {
            goal->SetScale(0.0f, 0.0f);
            goal->AddTask(PopIn(delay));
            delay += kGoalStagger;
        }
    auto highlight = std::make_unique<SerialTask>();
    // With three goals they start at 0.4, 0.5 and 0.6 s, so delay ends at 0.7. The highlight then
    // comes at 0.95 s, just as the last goal settles. With no goals it comes at 0.65 s.
    highlight->Add(std::make_unique<TimedTask>(delay + kPopSeconds));
    highlight->Add(Call([this] { SetHighlighted(true); }));
    if (podium != nullptr)
        podium->AddTask(std::move(highlight));
}

void ChooseLevelPodium::SetHighlighted(bool highlighted)
{
    SceneNode* selected = Child(Child(podium, "hilite"), "selected");
    if (selected == nullptr)
        return;
    selected->SetVisible(true);
    // Clears any running fade, so this call takes over from the current alpha instead of competing
    // with it.
    selected->ClearTasks({});
    const float alpha = selected->GetLocal().color.a;
    const float target = highlighted ? 1.0f : 0.0f;
    // The time scales with the distance left to go: from alpha 0.5, either direction takes 0.1 s.
    const float seconds = highlighted ? (1.0f - alpha) * kHighlightSeconds : alpha * kHighlightSeconds;
    selected->AddTask(std::make_unique<NodeAlphaTask>(target, seconds));
}
