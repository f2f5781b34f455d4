#pragma once
// Remembers, to the microsecond, when each key, mouse button and pad event entered SDL's queue. SDL2
// stamps events in whole milliseconds, and the frame loop takes them only between its updates, up
// to 20 ms later; a rhythm game judges a click by when it happened. An event watch runs as the
// event is queued (on whichever thread queues it) and notes the time; the window takes it back
// when it translates the event.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

union SDL_Event;

class InputTimeStamps
{
public:
    // now: the clock events are stamped on; the monotonic clock (MonotonicSeconds) by default.
    InputTimeStamps();
    ~InputTimeStamps();
    InputTimeStamps(const InputTimeStamps&) = delete;
    InputTimeStamps& operator=(const InputTimeStamps&) = delete;

    // Adds the watch; SDL's event system must be started. Idempotent.
    void Install();
    void Remove();
    // Stamps by another clock from now on (the frame loop's, when it is not the monotonic one). It
    // may be read on the thread that queues an event.
    void SetClock(std::function<double()> now);

    // Notes the moment of an event being queued (the watch calls it; tests may too).
    void Note(const SDL_Event& event, double seconds);
    // When the event happened, on the stamps' clock: the noted time, else its SDL stamp, which is
    // milliseconds of SDL's own clock, carried over to ours.
    double Take(const SDL_Event& event);

    // Events whose time is noted.
    static bool IsStamped(const SDL_Event& event);

private:
    struct Stamp
    {
        uint32_t type;
        uint32_t sdlTicks;
        int32_t code; // the button, the scan code, or a pad's button or axis
        double seconds;
    };
    static int Watch(void* self, SDL_Event* event);
    static int32_t CodeOf(const SDL_Event& event);

    double Now();

    std::mutex mutex;
    std::function<double()> now;
    std::deque<Stamp> stamps;
    bool installed = false;
};
