#pragma once
// The game pads through SDL's game controller API: every pad there is opened, as it comes and
// goes, and its SDL events become window events of the engine's pad buttons. The left stick and
// the triggers press buttons through latches (PadAxisLatch): the stick's directions are the
// D-pad's.
#include "Platform/PadAxisLatch.h"
#include "Platform/WindowEvent.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

class GamePads
{
public:
    GamePads() = default;
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Starts SDL's game controller subsystem and opens the pads already connected, which are no
    // news (no PadAdded). backgroundEvents: pads are heard while the window lacks the focus (a
    // headless window never has it). False, logged, when the subsystem cannot start: the game
    // then goes on without pads.
    bool Start(bool backgroundEvents);
    void Stop();
    bool IsStarted() const { return started; }
    size_t GetOpenCount() const { return pads.size(); }

    static bool IsPadEvent(const SDL_Event& event);
    // A pad event as the window events it means (none, one, or a release and a press), each
    // stamped with seconds.
    void Translate(const SDL_Event& event, double seconds, std::vector<WindowEvent>& out);

private:
    struct Pad
    {
        _SDL_GameController* controller = nullptr;
        PadAxisLatch stickX;
        PadAxisLatch stickY;
        PadAxisLatch leftTrigger;
        PadAxisLatch rightTrigger;
    };
    // Opens the pad at the device index; false when it was open already or cannot be opened.
    bool Open(int deviceIndex);
    void Close(int32_t instance, double seconds, std::vector<WindowEvent>& out);
    static Pad MakePad(_SDL_GameController* controller);

    bool started = false;
    std::map<int32_t, Pad> pads; // by SDL's joystick instance id
};

// The engine's number of an SDL game controller button, 0 for one the game has no use for.
int PadButtonOfSdl(int sdlButton);
