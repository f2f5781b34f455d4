#pragma once
// Loops a practice play over its bars. The song starts at the lead-in bar and goes round from the
// range's end back to the lead-in without a gap, the level's beat line with it; when the window of
// the range's last step has closed, the loop's clicks (the lead-in's left out) are handed on for
// the hit-error graph. After the plan's loops it says so once.
#include <vector>

#include "Game/Play/PracticePlan.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

class GameLevel;
class LoopedBeatLine;
class MusicManager;

class PracticeLoop
{
public:
    // The level, its line and the music must outlive the loop; line is the level's beat line.
    PracticeLoop(MusicManager& music, GameLevel& level, LoopedBeatLine& line, const PracticePlan& plan);
    ~PracticeLoop();
    PracticeLoop(const PracticeLoop&) = delete;
    PracticeLoop& operator=(const PracticeLoop&) = delete;

    // Moves the song to the lead-in bar and sets the loop going; after the music started.
    void Start();
    const PracticeRange& GetRange() const { return range; }
    int GetLoopsDone() const { return loopsDone; }

    // A loop ended: its number (from 1), how early or late each click in the range was (ms), and
    // the beats of the range missed.
    boost::signals2::signal<void(int loop, const std::vector<double>& offsetsMs, int missed)> loopEnded;
    // The plan's loops are done (never when it loops until the player leaves).
    boost::signals2::signal<void()> finished;

private:
    void OnWindowClosed(int step);
    void EndLoop();

    MusicManager& music;
    GameLevel& level;
    LoopedBeatLine& line;
    PracticePlan plan;
    PracticeRange range;
    int loopsDone = 0;
    size_t clicksAtLoopStart = 0;
    int missedBefore = 0; // the judge's count after the last window closed
    int missedInLoop = 0;
    boost::signals2::scoped_connection closed;
};
