#pragma once
// Plays a level by itself: each beat is clicked on its own floor, on its step or a fixed number
// of milliseconds late (early when negative). It moves and presses the mouse through the same
// handlers a person's mouse reaches, so the judging it meets is the player's. The press is made in
// the first update after its moment, and carries that moment exactly: the step's song time plus
// the delay, when the clock has song times.
#include <functional>
#include <optional>

class IBeatClock;
class IBeatLine;

class LevelAutoplayer
{
public:
    // The floor under the mouse (-1 none) and a press on it, in the player's order.
    using MoveTo = std::function<void(int floorIndex)>;
    using Press = std::function<void(int floorIndex, std::optional<double> clickSongMs)>;

    LevelAutoplayer(const IBeatClock& clock, const IBeatLine& line, int delayMs, MoveTo moveTo, Press press);

    // Which floors are open; a beat for any floor goes to the first of them.
    void SetOpenFloors(std::function<bool(int floorIndex)> isOpen) { this->isOpen = std::move(isOpen); }

    // After the clock's update: clicks when the open window's beat is due. True when it clicked.
    bool Update();

    int GetClicks() const { return clicks; }

private:
    int FloorFor(int color) const;

    const IBeatClock& clock;
    const IBeatLine& line;
    int delayMs;
    MoveTo moveTo;
    Press press;
    std::function<bool(int)> isOpen;
    // The absolute step last clicked; one click per window.
    int clickedStep = -1000000;
    int clicks = 0;
};
