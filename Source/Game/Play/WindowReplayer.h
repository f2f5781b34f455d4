#pragma once
// Plays a recorded play back at the controls of the real window: each input goes in as the
// window event it was, in the play update that took it, carrying the song time it happened at,
// so that it takes the player's path (the floors' mouse areas, the mode's signals, the judge).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Game/Replay/Replay.h"

class IBeatClock;
class Window;

class WindowReplayer
{
public:
    WindowReplayer(Window& window, const IBeatClock& clock, std::vector<ReplayInput> inputs);

    // After the music clock's update: sends every input of this play update and the ones before.
    void Update(int64_t playUpdate);
    bool IsDone() const { return next >= inputs.size(); }

private:
    void Send(const ReplayInput& input);

    Window& window;
    const IBeatClock& clock;
    std::vector<ReplayInput> inputs;
    std::size_t next = 0;
};
