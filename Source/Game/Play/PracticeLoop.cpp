#include "Game/Play/PracticeLoop.h"

#include "Base/Log.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/GameLevel.h"

PracticeLoop::PracticeLoop(MusicManager& music, GameLevel& level, const PracticePlan& plan)
    : music(music), level(level), plan(plan), range(RangeOf(plan, music.GetLastStep()))
{
    closed = level.windowClosed.connect([this](int step) { OnWindowClosed(step); });
}

PracticeLoop::~PracticeLoop() = default;

void PracticeLoop::Start()
{
    LOG("Practice at %d %%: bars %d to %d of %d, lead-in from step %d\n", plan.speedPercent, range.firstBar,
        range.lastBar, range.songBars, range.leadIn);
    if (range.leadIn > 0 && !music.JumpToStep(range.leadIn))
        LOG("Practice: the song has no row for step %d; it plays from its start\n", range.leadIn);
    clicksAtLoopStart = level.GetJudge().GetTimedClicks().size();
    missedBefore = level.GetJudge().GetMissedCount();
}

void PracticeLoop::OnWindowClosed(int step)
{
    const int missed = level.GetJudge().GetMissedCount();
    if (missed > missedBefore && step >= range.first && step < range.end)
        ++missedInLoop;
    missedBefore = missed;
    if (level.IsEnded() || step < range.end - 1)
        return;
    EndLoop();
}

void PracticeLoop::EndLoop()
{
    const ClickJudge& judge = level.GetJudge();
    const auto& clicks = judge.GetTimedClicks();
    std::vector<double> offsets;
    for (size_t i = clicksAtLoopStart; i < clicks.size(); ++i)
        if (clicks[i].step >= range.first && clicks[i].step < range.end)
            offsets.push_back(clicks[i].offsetMs);
    ++loopsDone;
    loopEnded(loopsDone, offsets, missedInLoop);
    missedInLoop = 0;
    if (plan.loops > 0 && loopsDone >= plan.loops)
    {
        finished();
        return;
    }
    if (!music.JumpToStep(range.leadIn))
        LOG("Practice: the song cannot go back to step %d\n", range.leadIn);
    clicksAtLoopStart = clicks.size();
}
