/*
 * Each Update reads the clock's open window and clicks its beat once, when the time from the step
 * reaches the delay. FloorFor maps the beat's color to a floor and falls back on the first open
 * floor.
 */
#include "Game/Play/LevelAutoplayer.h"

#include "Game/Levels/Beat.h"
#include "Game/Levels/IBeat.h"
#include "Game/Levels/IBeatLine.h"
#include "Game/Play/IBeatClock.h"

LevelAutoplayer::LevelAutoplayer(const IBeatClock& clock, const IBeatLine& line, int delayMs, MoveTo moveTo,
                                 Press press)
    : clock(clock), line(line), delayMs(delayMs), moveTo(std::move(moveTo)), press(std::move(press))
{
}

int LevelAutoplayer::FloorFor(int color) const
{
    // Colors 0 to 3 are floors themselves. Any other color goes to the first floor isOpen accepts,
    // or to floor 0 when no filter is set, and to -1 when none is open.
    if (color >= 0 && color < 4)
    {
        return color;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (!isOpen || isOpen(i))
        {
            return i;
        }
    }
    return -1;
}

bool LevelAutoplayer::Update()
{
    if (!clock.IsWindowOpen())
    {
        return false;
    }
    const int step = clock.GetCurrentStep();
    // clickedStep holds back a second click in a window already clicked.
    if (step == clickedStep)
    {
        return false;
    }
    const IBeat* beat = line.GetBeat(step - clock.GetStepOffset());
    if (!beat || beat->GetType() == BeatType::None)
    {
        return false;
    }
    // Milliseconds from the step: negative before it arrives.
    const float offset = clock.IsBeatPassed() ? clock.GetElapsed() : clock.GetElapsed() - clock.GetMsPerBeat();
    if (offset < static_cast<float>(delayMs))
    {
        return false;
    }
    clickedStep = step;
    ++clicks;
    const int floor = FloorFor(beat->GetColor());
    if (moveTo)
    {
        moveTo(floor);
    }
    if (press)
    {
        std::optional<double> clickSongMs;
        if (clock.HasSongTimes())
        {
            // The step's song time is the last step's time once the step has passed, or one step
            // length later while it is still to come.
            const double stepMs = clock.GetLastStepSongMs() + (clock.IsBeatPassed() ? 0.0 : clock.GetMsPerBeat());
            clickSongMs = stepMs + delayMs;
        }
        press(floor, clickSongMs);
    }
    return true;
}
