/*
 * Judges at most one click per beat window. Click takes the first press on an open floor and runs
 * Judge. Judge gives Horrible when no window is open, no beat is due, or the beat belongs to
 * another floor's colour. Otherwise it measures the offset, by song times when it can and else by
 * elapsed time, against half the level's good and perfect windows. The verdict helpers send
 * messages, sounds, pop-ups, score, combo and health. WindowClosed frees the window and counts
 * misses; StepArrived announces the step, the next symbol and the empty floor drain.
 */
#include "Game/Play/ClickJudge.h"

#include <cmath>
#include <cstdlib>

#include "Framework/GenericMessage.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Levels/IBeatLine.h"
#include "Game/Play/BeatSpotMeterBase.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/IPlayFeedback.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"

namespace
{
// Farther than this from its step, a click and the step cannot be on one song time line.
constexpr double kMaxTimedOffsetMs = 1000.0;

// The level defaults, built once, are used whenever the context has no level definition.
const GameLevelDataBase& Defaults()
{
    static const GameLevelDataBase defaults;
    return defaults;
}
} // namespace

ClickJudge::ClickJudge(PlayContext& context) : context(context) {}

void ClickJudge::SetFloor(int index, DanceFloor* floor)
{
    // Indexes outside 0..3 are ignored.
    if (index >= 0 && index < 4)
    {
        floors[static_cast<std::size_t>(index)] = floor;
    }
}

DanceFloor* ClickJudge::GetFloor(int index) const
{
    return index >= 0 && index < 4 ? floors[static_cast<std::size_t>(index)] : nullptr;
}

float ClickJudge::GetEmptyFloorLoss(float perBeatLoss, float multiplier, int emptyFloors)
{
    // With a loss of 2, a multiplier of 0.5 and 3 empty floors: 2 x (0.5 x 2 + 1) = 4. A single
    // empty floor costs exactly the per-beat loss.
    return perBeatLoss * (multiplier * static_cast<float>(emptyFloors - 1) + 1.0f);
}

std::optional<double> ClickJudge::OffsetByTime(const IBeatClock& clock, double clickSongMs)
{
    if (!clock.HasSongTimes())
    {
        return std::nullopt;
    }
    // Before its step arrives, the step is expected one step length after the last.
    const double step = clock.GetLastStepSongMs() + (clock.IsBeatPassed() ? 0.0 : clock.GetMsPerBeat());
    // With the last step heard at 1000 ms, 500 ms per beat and the beat not yet passed, the step
    // is expected at 1500 ms; a click at 1480 ms gives -20.
    const double offset = clickSongMs - step;
    if (std::abs(offset) > kMaxTimedOffsetMs)
    {
        return std::nullopt;
    }
    return offset;
}

double ClickJudge::OffsetByUpdate(const IBeatClock& clock)
{
    // After the step has passed, elapsed is the time since it; before that, elapsed minus a beat
    // length is negative, meaning early.
    return clock.IsBeatPassed() ? clock.GetElapsed() : clock.GetElapsed() - clock.GetMsPerBeat();
}

ClickJudge::Verdict ClickJudge::Click(int floor, Vector2f position, std::optional<double> clickSongMs)
{
    // The first click in a window sets clickedFloor, so later clicks are Ignored until
    // WindowClosed clears it. A press on a closed floor leaves it null and does not use up the
    // window.
    if (clickedFloor)
    {
        return Verdict::Ignored;
    }
    clickedFloor = GetFloor(floor);
    if (!clickedFloor)
    {
        return Verdict::Ignored;
    }
    const Verdict verdict = Judge(floor, position, clickSongMs);
    // counts is indexed by verdict; Ignored returns before this line, so its slot stays 0.
    ++counts[static_cast<std::size_t>(verdict)];
    return verdict;
}

ClickJudge::Verdict ClickJudge::Judge(int floor, Vector2f position, std::optional<double> clickSongMs)
{
    const IBeatClock* clock = context.clock;
    if (!clock || !clock->IsWindowOpen() || !context.beatLine)
    {
        // Horrible and Bad read clickedFloor, which Click has already checked is non-null.
        return Horrible(position);
    }
    // The beat judged is the one at the clock's current step minus its step offset.
    const IBeat* beat = context.beatLine->GetBeat(clock->GetCurrentStep() - clock->GetStepOffset());
    if (!beat || beat->GetType() == BeatType::None)
    {
        return Horrible(position);
    }
    // A beat coloured kAnyFloor matches every floor.
    if (beat->GetColor() != kAnyFloor && beat->GetColor() != floor)
    {
        return Horrible(position);
    }

    TimedClick timed;
    timed.step = clock->GetCurrentStep() - clock->GetStepOffset();
    timed.offsetByUpdateMs = OffsetByUpdate(*clock);
    const std::optional<double> byTime = clickSongMs ? OffsetByTime(*clock, *clickSongMs) : std::nullopt;
    int x = 0;
    if (byTime)
    {
        // In whole microseconds: the step's and the press's song times carry rounding of their
        // own, and a press an exact number of milliseconds off must not fall on either side of a
        // window's edge by it.
        const long long offsetUs = std::llround((*byTime - audioOffsetMs) * 1000.0);
        timed.offsetMs = static_cast<double>(offsetUs) / 1000.0;
        // x is the whole milliseconds of the absolute offset. An offset of -24.9996 ms rounds to
        // -25000 microseconds, so x is 25 rather than 24.
        x = static_cast<int>(std::llabs(offsetUs) / 1000);
    }
    else
    {
        // d is the time since the step once it has passed, else the time still to go, cut to whole
        // ms.
        const float d = clock->IsBeatPassed() ? clock->GetElapsed() : clock->GetMsPerBeat() - clock->GetElapsed();
        x = static_cast<int>(std::trunc(d));
        timed.offsetMs = timed.offsetByUpdateMs;
    }
    const GameLevelDataBase& definition = context.definition ? *context.definition : Defaults();
    // The level's windows are full widths, halved here. With goodClickMS 100, an x of 50 or more
    // is Bad; with perfectClickMS 40, an x under 20 is Perfect.
    if (x >= definition.goodClickMS / 2)
    {
        timed.verdict = Verdict::Bad;
        timedClicks.push_back(timed);
        return Bad(position);
    }
    const bool perfect = x < definition.perfectClickMS / 2;
    timed.verdict = perfect ? Verdict::Perfect : Verdict::Good;
    timedClicks.push_back(timed);
    // A Super beat hits every open floor; any other beat hits only the clicked floor.
    if (beat->GetType() == BeatType::Super)
    {
        for (DanceFloor* floor : floors)
        {
            if (floor)
            {
                floor->Hit(perfect, *beat, position);
            }
        }
    }
    else
    {
        clickedFloor->Hit(perfect, *beat, position);
    }
    return GoodOrPerfect(perfect, position);
}

ClickJudge::Verdict ClickJudge::GoodOrPerfect(bool perfect, Vector2f position)
{
    const GameLevelDataBase& definition = context.definition ? *context.definition : Defaults();
    IPlayFeedback* feedback = context.feedback;
    if (feedback)
    {
        feedback->PlaySound(Name("sfx_beat_match_correct"));
    }
    context.ChangeHealth(definition.goodClickGlobalHealthBoost);
    if (feedback)
    {
        feedback->ShowClickIndicator(Name(perfect ? "beat_score_perfect" : "beat_score_good"), position);
    }
    // This keeps WindowClosed from counting the beat as missed. Bad and Horrible do not set it.
    hitThisWindow = true;
    GenericMessage(context.levelSender, perfect ? PlayMessages::PerfectClick() : PlayMessages::GoodClick()).Send();
    ++combo;
    // BiggestComboChanged is sent only when the combo passes its previous best.
    if (combo > biggestCombo)
    {
        biggestCombo = combo;
        GenericMessage(context.levelSender, PlayMessages::BiggestComboChanged()).Add(biggestCombo).Send();
    }
    if (feedback)
    {
        feedback->ComboUpdate(combo);
    }
    return perfect ? Verdict::Perfect : Verdict::Good;
}

ClickJudge::Verdict ClickJudge::Bad(Vector2f position)
{
    IPlayFeedback* feedback = context.feedback;
    if (feedback)
    {
        feedback->ShowClickIndicator(Name("beat_score_poor"), position);
    }
    GenericMessage(context.levelSender, PlayMessages::BadClick()).Send();
    if (feedback)
    {
        feedback->PlaySound(Name("sfx_beat_match_bad"));
    }
    // The penalty comes from the clicked floor's health level and is sent negated.
    GenericMessage(context.levelSender, PlayMessages::ScoreAction())
        .Add(position)
        .Add(-clickedFloor->GetHealthLevel().badClickPointPenalty)
        .Send();
    ResetCombo();
    return Verdict::Bad;
}

ClickJudge::Verdict ClickJudge::Horrible(Vector2f position)
{
    const GameLevelDataBase& definition = context.definition ? *context.definition : Defaults();
    IPlayFeedback* feedback = context.feedback;
    GenericMessage(context.levelSender, PlayMessages::HorribleClick()).Send();
    if (feedback)
    {
        feedback->ShowClickIndicator(Name("beat_score_miss"), position);
        feedback->PlaySound(Name("sfx_beat_match_horrible"));
    }
    clickedFloor->Horrible();
    GenericMessage(context.levelSender, PlayMessages::ScoreAction())
        .Add(position)
        .Add(-clickedFloor->GetHealthLevel().horribleClickPointPenalty)
        .Send();
    ResetCombo();
    context.ChangeHealth(-definition.horribleClickGlobalHealthLoss);
    return Verdict::Horrible;
}

void ClickJudge::ResetCombo()
{
    combo = 0;
    if (context.feedback)
    {
        context.feedback->ComboReset();
    }
}

void ClickJudge::WindowClosed(int n)
{
    clickedFloor = nullptr;
    GenericMessage(context.levelSender, PlayMessages::BeatWindowClose()).Add(n).Send();
    // n - 1 is the judged step. If it holds a beat and no Good or Perfect came, the beat counts as
    // missed, even when the window had a Bad click.
    if (context.beatLine && context.beatLine->HasBeat(n - 1) && !hitThisWindow)
    {
        ResetCombo();
        ++missed;
        GenericMessage(context.levelSender, PlayMessages::MissedBeat()).Send();
    }
    hitThisWindow = false;
}

void ClickJudge::StepArrived(bool flag)
{
    const int step = context.GetBeatLineStep();
    const int lastStep = context.beatLine ? context.beatLine->GetLastStep() : -1;
    // Outside the tutorial, steps past the beat line's last step send nothing and drain nothing.
    if (!context.tutorial && step > lastStep)
    {
        return;
    }
    GenericMessage(context.levelSender, PlayMessages::Beat()).Add(step).Add(flag).Send();
    // Without a meter or with no dots, neither the next symbol nor the empty floor drain happens
    // on this step.
    if (!meter || meter->GetDots().empty())
    {
        return;
    }
    const auto& shown = meter->GetShownBeats();
    // The earliest dot gives the symbol of the next beat.
    auto found = shown.find(meter->GetFirstDotStep());
    if (found != shown.end() && context.feedback)
    {
        context.feedback->SetNextBeatType(static_cast<BeatType>(found->second.type));
    }
    DrainEmptyFloors();
}

void ClickJudge::DrainEmptyFloors()
{
    int emptyFloors = 0;
    for (const DanceFloor* floor : floors)
    {
        // Only open floors with no dancers count as empty; closed floors are null and are skipped.
        if (floor && floor->GetDancerCount() == 0)
        {
            ++emptyFloors;
        }
    }
    if (emptyFloors >= 1)
    {
        const GameLevelDataBase& definition = context.definition ? *context.definition : Defaults();
        context.ChangeHealth(-GetEmptyFloorLoss(definition.emptyFloorPerBeatHealthLoss,
                                                definition.emptyFloorHealthLossMultiplier, emptyFloors));
    }
}
