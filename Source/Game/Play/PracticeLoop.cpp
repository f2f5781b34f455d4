/*
 * Runs a practice loop from the level's window-closed signal. Start moves the music to the lead-in
 * and sets the same loop on the music and the beat line. Each closed window counts new misses
 * inside the range. The window of the range's last step ends a loop, reports the offsets of clicks
 * made since the previous loop's end, and after the plan's loop count fires finished.
 */
#include "Game/Play/PracticeLoop.h"

#include "Base/Log.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/LoopedBeatLine.h"

PracticeLoop::PracticeLoop(MusicManager& music, GameLevel& level, LoopedBeatLine& line, const PracticePlan& plan)
    : music(music), level(level), line(line), plan(plan), range(RangeOf(plan, music.GetLastStep()))
{
    // The scoped connection is dropped with the loop, so the lambda cannot run on a destroyed
    // object.
    closed = level.windowClosed.connect([this](int step) { OnWindowClosed(step); });
}

PracticeLoop::~PracticeLoop() = default;

void PracticeLoop::Start()
{
    LOG("Practice at %d %%: bars %d to %d of %d, lead-in from step %d\n", plan.speedPercent, range.firstBar,
        range.lastBar, range.songBars, range.leadIn);
    // A lead-in at step 0 needs no jump; a failed jump is only logged.
    if (range.leadIn > 0 && !music.JumpToStep(range.leadIn))
        LOG("Practice: the song has no row for step %d; it plays from its start\n", range.leadIn);
    // The beat line loops only if the music accepted the same loop, so the two go round at the
    // same steps.
    if (music.SetLoop(range.leadIn, range.end))
        line.SetLoop(range.leadIn, range.end);
    else
        LOG("Practice: steps %d to %d cannot loop; the song plays on from the lead-in\n", range.leadIn, range.end);
    // Baselines for the first loop: clicks and misses recorded before this point are not counted.
    clicksAtLoopStart = level.GetJudge().GetTimedClicks().size();
    missedBefore = level.GetJudge().GetMissedCount();
}

void PracticeLoop::OnWindowClosed(int step)
{
    const int played = line.StepOfLine(step);
    const int missed = level.GetJudge().GetMissedCount();
    // A miss counts only if the judge's total rose since the last closed window and the line step
    // lies in [first, end), so misses in the lead-in bar are left out.
    if (missed > missedBefore && played >= range.first && played < range.end)
        ++missedInLoop;
    missedBefore = missed;
    if (!level.IsEnded() && played == range.end - 1)
        EndLoop();
}

void PracticeLoop::EndLoop()
{
    const ClickJudge& judge = level.GetJudge();
    const auto& clicks = judge.GetTimedClicks();
    std::vector<double> offsets;
    // Offsets are kept only for clicks whose line step is inside the range. For a range of 8 to 16
    // with its lead-in at 4, clicks on steps 4 to 7 are dropped.
    for (size_t i = clicksAtLoopStart; i < clicks.size(); ++i)
        if (const int played = line.StepOfLine(clicks[i].step); played >= range.first && played < range.end)
            offsets.push_back(clicks[i].offsetMs);
    ++loopsDone;
    loopEnded(loopsDone, offsets, missedInLoop);
    missedInLoop = 0;
    if (plan.loops > 0 && loopsDone >= plan.loops)
    {
        finished();
        return;
    }
    // The next loop's clicks start after the ones just reported.
    clicksAtLoopStart = clicks.size();
}
