#pragma once
// Remembers, to the microsecond, when each key and mouse button event entered SDL's queue. SDL2
// stamps events in whole milliseconds, and the frame loop takes them only between its updates, up
// to 20 ms later; a rhythm game judges a click by when it happened. An event watch runs as the
// event is queued (on whichever thread queues it) and notes the time; the window takes it back
// when it translates the event.
#include <cstdint>
#include <deque>
#include <mutex>

union SDL_Event;

class InputTimeStamps
{
public:
    InputTimeStamps() = default;
    ~InputTimeStamps();
    InputTimeStamps(const InputTimeStamps&) = delete;
    InputTimeStamps& operator=(const InputTimeStamps&) = delete;

    // Adds the watch; SDL's event system must be started. Idempotent.
    void Install();
    void Remove();

    // Notes the moment of an event being queued (the watch calls it; tests may too).
    void Note(const SDL_Event& event, double seconds);
    // When the event happened, in MonotonicSeconds: the noted time, else its SDL stamp, which is
    // milliseconds of SDL's own clock, carried over to ours.
    double Take(const SDL_Event& event);

    // Events whose time is noted.
    static bool IsStamped(const SDL_Event& event);

private:
    struct Stamp
    {
        uint32_t type;
        uint32_t sdlTicks;
        int32_t code; // the button or the scan code
        double seconds;
    };
    static int Watch(void* self, SDL_Event* event);
    static int32_t CodeOf(const SDL_Event& event);

    std::mutex mutex;
    std::deque<Stamp> stamps;
    bool installed = false;
};
