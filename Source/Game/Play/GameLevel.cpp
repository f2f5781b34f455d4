/*
 * Runs one play of a level. The constructor fills the shared PlayContext, makes the score before
 * the judge, and adds the meter and the open floors only when a database is given. Music callbacks
 * pass steps and window closings to the judge until the play ends. Won and Lost both end in End,
 * which sets the ended state before firing playEnded with GetResult. OnUpdate declares the win
 * once the song stops sounding.
 */
#include "Game/Play/GameLevel.h"

#include <cmath>
#include <cstdio>

#include "Framework/GenericMessage.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/PlayMessages.h"
#include "Game/Timing/HitErrorStats.h"

namespace
{
const Name& LevelLost()
{
    static const Name name("LevelLost");
    return name;
}

const GameLevelDataBase& Defaults()
{
    static const GameLevelDataBase defaults;
    return defaults;
}

constexpr float kCheatHealth = 10.0f;
constexpr int kCheatPoints = 1000;
} // namespace

const char* LevelResult::GradeLetter(int grade)
{
    static const char* const letters[] = {"F", "D", "C", "B", "A"};
    // The grade is an index into the five letters: 0 is "F" and 4 is "A".
    return grade >= 0 && grade < 5 ? letters[grade] : "?";
}

std::string LevelResult::ToLine() const
{
    char line[256];
    // Adding 0.0 turns a negative zero into a positive one before printing.
    std::snprintf(line, sizeof line,
                  "result: %s score %d grade %s perfect %d good %d bad %d horrible %d missed %d mean-offset %.1f "
                  "spread %.1f",
                  won ? "won" : "lost", score, GradeLetter(grade), perfect, good, bad, horrible, missed,
                  meanOffsetMs + 0.0, spreadMs + 0.0);
    return line;
}

GameLevel::GameLevel(const Setup& setup) : playKind(setup.playKind), cheatKeys(setup.cheatKeys)
{
    context.definition = setup.definition;
    context.beatLine = setup.beatLine;
    context.clock = setup.clock;
    context.constants = setup.constants;
    // The level itself is the sender the floors and the judge use for its messages.
    context.levelSender = this;
    context.modeSender = setup.modeSender;
    context.feedback = setup.feedback;
    context.random = setup.random;
    context.resources = setup.resources;
    context.tutorial = playKind == Tutorial;

    // The score first: the judge and the floors report to it from their first step.
    score = std::make_unique<ScoreKeeper>(context);
    judge = std::make_unique<ClickJudge>(context);
    context.score = score.get();
    context.judge = judge.get();
    if (!setup.noFail)
        score->healthRanOut.connect([this] { Lost(); });

    SetHandler(PlayMessages::ScoreAction(),
               [this](const GenericMessage& message) { score->AddPoints(message.Get<int32_t>(1)); });
    Subscribe(this, PlayMessages::ScoreAction());

    // Without a definition every floor takes the default settings.
    const GameLevelDataBase& definition = setup.definition ? *setup.definition : Defaults();
    if (setup.database)
    {
        // The judge reads the next beat and drains empty floors by the meter's first dot.
        meter = std::make_unique<BeatSpotMeter>(context, *setup.database);
        // The meter is refreshed before the judge first sees it.
        meter->Refresh();
        judge->SetMeter(meter.get());
        for (int i = 0; i < 4; ++i)
        {
            const auto k = static_cast<std::size_t>(i);
            DanceFloorSettings settings = definition.danceFloors[k];
            // The index is stored before the enabled check. A closed floor gets no DanceFloor, so
            // the judge has nothing set for it.
            settings.floorIndex = i;
            if (!settings.enabled)
            {
                continue;
            }
            floors[k] = std::make_unique<DanceFloor>(context, *setup.database, settings, setup.layouts[k]);
            judge->SetFloor(i, floors[k].get());
        }
    }
}

void GameLevel::Start()
{
    score->ShowInitial();
    // Draws the score as it starts.
    score->AddPoints(0);
}

GameLevel::~GameLevel()
{
    // The floors and their dancers go before the judge and the score they report to.
    score->healthRanOut.disconnect_all_slots();
    for (auto& floor : floors)
    {
        floor.reset();
    }
    // The judge drops its pointer to the meter before the meter is freed.
    judge->SetMeter(nullptr);
    meter.reset();
    DisconnectAll();
}

Name GameLevel::GetName() const
{
    static const Name name("GAME_MANAGER");
    return name;
}

DanceFloor* GameLevel::GetFloor(int index) const
{
    // An index outside 0 ... 3 or a closed floor gives null.
    return index >= 0 && index < 4 ? floors[static_cast<std::size_t>(index)].get() : nullptr;
}

void GameLevel::OnUpdate(float step)
{
    // The meter keeps moving while paused; it stops only once the play has ended.
    if (meter && !ended)
    {
        meter->Update(step);
    }
    // Without isMusicActive the level is never won here.
    if (ended || paused || !isMusicActive)
    {
        return;
    }
    if (isClockPaused && isClockPaused())
    {
        return;
    }
    if (!isMusicActive())
    {
        Won();
    }
}

void GameLevel::OnStepArrived(bool onBeat)
{
    if (!ended)
    {
        judge->StepArrived(onBeat);
    }
}

void GameLevel::OnWindowClosed(int step)
{
    if (!ended)
    {
        judge->WindowClosed(step);
        // The signal reports the step judged, one below the step passed in: a closing at step 5
        // emits 4.
        windowClosed(step - 1);
    }
}

void GameLevel::SetHoveredFloor(int index)
{
    // A closed or out-of-range floor becomes -1. An unchanged value sends no message.
    const int hovered = GetFloor(index) ? index : -1;
    if (hovered == hoveredFloor)
    {
        return;
    }
    hoveredFloor = hovered;
    GenericMessage(context.levelSender, PlayMessages::MouseQuadrant()).Add(hoveredFloor).Send();
}

void GameLevel::LeaveFloor(int index)
{
    // Only a leave from the floor that still holds the highlight clears it; a neighbour that
    // entered first keeps it.
    if (hoveredFloor == index)
    {
        SetHoveredFloor(-1);
    }
}

ClickJudge::Verdict GameLevel::Click(int floor, Vector2f position, std::optional<double> clickSongMs)
{
    if (ended || paused)
    {
        return ClickJudge::Verdict::Ignored;
    }
    return judge->Click(floor, position, clickSongMs);
}

void GameLevel::SetPaused(bool value)
{
    if (value == paused)
    {
        return;
    }
    paused = value;
    pausedChanged(paused);
}

void GameLevel::Won()
{
    // A tutorial ends when its script says so.
    if (playKind == Tutorial || ended)
    {
        return;
    }
    End(true);
}

void GameLevel::Lost()
{
    if (ended)
    {
        return;
    }
    // LevelLost goes out before End fires playEnded.
    Send(LevelLost());
    End(false);
}

void GameLevel::End(bool hasWon)
{
    // ended is set before playEnded, so GetResult inside its slots already reports the outcome.
    ended = true;
    won = hasWon;
    playEnded(GetResult());
}

bool GameLevel::OnKeyDown(int keyCode)
{
    // false lets the caller treat the key as not taken.
    if (!cheatKeys)
    {
        return false;
    }
    if (keyCode == kKeyCheat)
    {
        // The cheat key toggles cheating. The other cheat keys act only while it is on.
        context.cheat = !context.cheat;
        return true;
    }
    if (!context.cheat)
    {
        return false;
    }
    switch (keyCode)
    {
    case kKeyHealth:
        score->ChangeHealth(kCheatHealth);
        return true;
    case kKeyLose:
        Lost();
        return true;
    case kKeyPoints:
        score->AddPoints(kCheatPoints);
        return true;
    case kKeyWin:
        // A tutorial is not won here; its script completes it through the signal.
        if (playKind == Tutorial)
        {
            tutorialWinCheat();
        }
        else
        {
            Won();
        }
        return true;
    default:
        return false;
    }
}

LevelResult GameLevel::GetResult() const
{
    LevelResult result;
    // A level still running reports won as false.
    result.won = ended && won;
    result.score = score->GetScore();
    result.grade = score->GetGrade();
    result.perfect = judge->GetCount(ClickJudge::Verdict::Perfect);
    result.good = judge->GetCount(ClickJudge::Verdict::Good);
    result.bad = judge->GetCount(ClickJudge::Verdict::Bad);
    result.horrible = judge->GetCount(ClickJudge::Verdict::Horrible);
    result.missed = judge->GetMissedCount();
    HitErrorStats stats;
    // The offsets are gathered in the order the judge keeps its timed clicks.
    for (const ClickJudge::TimedClick& click : judge->GetTimedClicks())
    {
        stats.Add(click.offsetMs);
        result.offsetsMs.push_back(click.offsetMs);
    }
    // Rounded to a tenth, so that -0.04 does not print as "-0.0".
    result.meanOffsetMs = std::round(stats.GetMean() * 10.0) / 10.0 + 0.0;
    result.spreadMs = std::round(stats.GetSpread() * 10.0) / 10.0 + 0.0;
    return result;
}
