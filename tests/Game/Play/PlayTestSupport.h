/*
 * Builds a small level for the play-rule tests around one PlayContext whose pointers all lead to
 * fixture members. The constructor subscribes two MessageLogs, so every listed message from either
 * sender is kept for assertions, while FeedbackLog turns each feedback call into a text event.
 * Tests change the definition and the line, then call Start, which builds ScoreKeeper and
 * ClickJudge over the context and gives the judge its floors. ClickAt moves the hand-set clock
 * into a step's window before each click is judged, and Run advances the object database in 20 ms
 * updates.
 */
#pragma once
// A level in miniature for the play rules: the default level definition, a beat line the test
// fills, a clock set by hand, the two senders with a recorder on each, a feedback recorder and
// the mode's database.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/GenericMessageSender.h"
#include "Framework/ObjectDatabase.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/ClickJudge.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/IPlayFeedback.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/ScoreKeeper.h"

// Keeps every message of the names it listens to, in arrival order.
class MessageLog : public GenericMessageReceiver
{
public:
    // Subscribes to each name on one sender; calling it again for another sender adds to the same
    // log.
    void Listen(GenericMessageSender& sender, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            Subscribe(&sender, Name(name));
        }
    }
    // Each message is copied into the vector, so it outlives the sender's call.
    void OnMessage(const GenericMessage& message) override { messages.push_back(message); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& message : messages)
        {
            names.push_back(message.name.GetString());
        }
        return names;
    }
    // The returned pointers point into messages and stay valid only until a later message makes
    // the vector grow.
    std::vector<const GenericMessage*> Named(const char* name) const
    {
        std::vector<const GenericMessage*> found;
        for (const auto& message : messages)
        {
            if (message.name == Name(name))
            {
                found.push_back(&message);
            }
        }
        return found;
    }
    // The int points of every "ScoreAction", in order.
    std::vector<int> Points() const
    {
        std::vector<int> points;
        for (const auto* message : Named("ScoreAction"))
        {
            // The points are the message's value at index 1.
            points.push_back(message->Get<int32_t>(1));
        }
        return points;
    }

    std::vector<GenericMessage> messages;
};

class FeedbackLog : public IPlayFeedback
{
public:
    void PlaySound(Name sound) override { events.push_back("sound " + sound.GetString()); }
    void QueueSound(Name sound, Object*) override { events.push_back("queue " + sound.GetString()); }
    void ShowClickIndicator(Name image, Vector2f) override { events.push_back("indicator " + image.GetString()); }
    void ComboUpdate(int combo) override { events.push_back("combo " + std::to_string(combo)); }
    void ComboReset() override { events.push_back("combo reset"); }
    // The beat type is logged as its integer value.
    void SetNextBeatType(BeatType type) override { events.push_back("next " + std::to_string(static_cast<int>(type))); }
    void ShowMultiSetPopup(int floor, int sets, const std::set<int>& types) override
    {
        // Only how many types there are is logged, not which ones.
        events.push_back("multiset " + std::to_string(floor) + " " + std::to_string(sets) + " " +
                         std::to_string(types.size()));
    }
    void ShowScoredSetGroup(Vector2f position) override
    {
        // Coordinates are cut to whole numbers, so 200.7 logs as 200.
        events.push_back("group burst " + std::to_string(static_cast<int>(position.x)) + " " +
                         std::to_string(static_cast<int>(position.y)));
    }
    std::size_t Count(const std::string& event) const
    {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }

    std::vector<std::string> events;
};

class PlayTest : public ::testing::Test
{
protected:
    PlayTest()
    {
        // 480 ms per beat. A lastStep of 1000 puts the song's end well past the beats the tests
        // use.
        clock.msPerBeat = 480.0f;
        clock.lastStep = 1000;
        // The choreography runs on past every step the tests use, so health losses count.
        Store(kLastBeat, BeatType::Plain, 0);
        context.definition = &definition;
        context.beatLine = &line;
        context.clock = &clock;
        context.levelSender = &levelSender;
        context.modeSender = &modeSender;
        context.feedback = &feedback;
        // Only these names are kept; a message under any other name is not logged.
        levelLog.Listen(levelSender,
                        {"MouseQuadrant", "Beat", "PerfectClick", "GoodClick", "BiggestComboChanged", "BadClick",
                         "HorribleClick", "ScoreAction", "BeatWindowClose", "MissedBeat", "DanceFloorZeroHealth",
                         "DanceFloorNonZeroHealth", "ScoringAction", "GradeChanged", "HealthChanged"});
        modeLog.Listen(modeSender, {"BeatClicked", "SetComplete", "QueueScored"});
    }
    ~PlayTest() override
    {
        // The floors are destroyed in the destructor body, before any member is destroyed.
        for (auto& floor : floors)
        {
            floor.reset();
        }
    }

    // Makes the score keeper and the judge, then the open floors with their starting dancers.
    void Start(std::array<int, 4> startingDancers = {5, 5, 5, 5})
    {
        // Both are made anew on each Start and set in the context before the floors are built from
        // it.
        score = std::make_unique<ScoreKeeper>(context);
        judge = std::make_unique<ClickJudge>(context);
        context.score = score.get();
        context.judge = judge.get();
        for (int i = 0; i < 4; ++i)
        {
            // A negative count leaves that floor closed: no DanceFloor is made and the judge gets
            // none for that index. For example, {5, -1, 5, 5} opens floors 0, 2 and 3.
            if (startingDancers[static_cast<std::size_t>(i)] < 0)
            {
                continue;
            }
            DanceFloorSettings settings;
            settings.floorIndex = i;
            settings.startingDancers = startingDancers[static_cast<std::size_t>(i)];
            floors[static_cast<std::size_t>(i)] = std::make_unique<DanceFloor>(context, database, settings, Layout());
            judge->SetFloor(i, floors[static_cast<std::size_t>(i)].get());
        }
    }

    // One front node, five wait nodes in a row 20 apart starting at x 300, and five set nodes in a
    // column 30 apart starting at y 60.
    static DanceFloorLayout Layout()
    {
        DanceFloorLayout layout;
        layout.centre = {200.0f, 150.0f};
        layout.frontNode = Vector2f{200.0f, 160.0f};
        for (int i = 0; i < 5; ++i)
        {
            layout.waitNodes.push_back({300.0f + 20.0f * static_cast<float>(i), 100.0f});
            layout.setNodes.push_back({100.0f, 60.0f + 30.0f * static_cast<float>(i)});
        }
        layout.setSize = {92.0f, 48.0f};
        layout.multisetScore = Rectf{50.0f, 50.0f, 100.0f, 40.0f};
        return layout;
    }

    static constexpr int kLastBeat = 500;

    void Store(int step, BeatType type, int color) { line.Store(step, std::make_unique<Beat>(type, color)); }

    // The window of the step is open; offset ms before (negative) or after (positive) the step.
    void OpenWindowAt(int step, float offsetMs)
    {
        clock.windowOpen = true;
        // stepOffset moves the test's step number onto the clock's numbering.
        clock.currentStep = step + clock.stepOffset;
        // At or after the step, the beat has passed, elapsed is the offset and the next step is
        // the one after. Before it, elapsed counts up toward msPerBeat and the step is still next:
        // an offset of -40 gives elapsed 440 of 480.
        if (offsetMs >= 0.0f)
        {
            clock.beatPassed = true;
            clock.elapsed = offsetMs;
            clock.nextStep = clock.currentStep + 1;
        }
        else
        {
            clock.beatPassed = false;
            clock.elapsed = clock.msPerBeat + offsetMs;
            clock.nextStep = clock.currentStep;
        }
    }

    // Clicks floor index at the step's window, offset ms from the step.
    ClickJudge::Verdict ClickAt(int floor, int step, float offsetMs)
    {
        OpenWindowAt(step, offsetMs);
        // The click point (400, 281) is fixed; only the floor, the step and the timing vary.
        return judge->Click(floor, {400.0f, 281.0f});
    }

    // Runs the mode for that many seconds in fixed steps.
    void Run(float seconds)
    {
        // Fixed 0.02 s updates, so Run(1.0f) gives about 50 of them; float accumulation can shift
        // the count by one.
        for (float t = 0.0f; t < seconds; t += 0.02f)
        {
            database.Update(0.02f);
        }
    }

    // Only valid for an index Start opened.
    DanceFloor& Floor(int index) { return *floors[static_cast<std::size_t>(index)]; }

    GameLevelDataBase definition;
    BeatLine line{Name("test_line"), 0};
    FixedBeatClock clock;
    GenericMessageSender levelSender;
    GenericMessageSender modeSender;
    MessageLog levelLog;
    MessageLog modeLog;
    FeedbackLog feedback;
    ObjectDatabase database;
    PlayContext context;
    std::unique_ptr<ScoreKeeper> score;
    std::unique_ptr<ClickJudge> judge;
    std::array<std::unique_ptr<DanceFloor>, 4> floors;
};
