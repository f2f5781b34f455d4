/*
 * Keeps a bounded queue of precise stamps for input events. An SDL event watch writes a stamp as
 * each event is queued, and Take reads it back when the window polls the event. Note and Take
 * share the deque under one mutex because the watch may run on another thread. Events are matched
 * by type, SDL millisecond stamp and a per-type code. Install must follow SDL's event startup, and
 * the destructor removes the watch so SDL never calls into a destroyed object.
 */
#include "Platform/InputTimeStamps.h"

#include <SDL2/SDL.h>

#include "Platform/MonotonicClock.h"

namespace
{
// Stamps nobody took (events dropped or never polled) are forgotten beyond this many.
constexpr size_t kMaxStamps = 256;
} // namespace

InputTimeStamps::InputTimeStamps() : now(&MonotonicSeconds) {}

void InputTimeStamps::SetClock(std::function<double()> clock)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Calling an empty std::function throws, so passing an empty clock falls back to the monotonic
    // one instead.
    now = clock ? std::move(clock) : std::function<double()>(&MonotonicSeconds);
}

double InputTimeStamps::Now()
{
    std::lock_guard<std::mutex> lock(mutex);
    // Read under the lock so a clock being replaced by SetClock on another thread is never called
    // mid-assignment.
    return now();
}

InputTimeStamps::~InputTimeStamps()
{
    Remove();
}

void InputTimeStamps::Install()
{
    if (installed)
        return;
    SDL_AddEventWatch(&InputTimeStamps::Watch, this);
    installed = true;
}

void InputTimeStamps::Remove()
{
    if (!installed)
        return;
    SDL_DelEventWatch(&InputTimeStamps::Watch, this);
    installed = false;
}

int InputTimeStamps::Watch(void* self, SDL_Event* event)
{
    if (IsStamped(*event))
    {
        auto* stamps = static_cast<InputTimeStamps*>(self);
        stamps->Note(*event, stamps->Now());
    }
    return 1;
}

bool InputTimeStamps::IsStamped(const SDL_Event& event)
{
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYDOWN ||
           event.type == SDL_KEYUP || event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP ||
           event.type == SDL_CONTROLLERAXISMOTION;
}

int32_t InputTimeStamps::CodeOf(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        return event.button.button;
    // A pad's events tell their pad apart too.
    if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP)
        return event.cbutton.which * 256 + event.cbutton.button;
    if (event.type == SDL_CONTROLLERAXISMOTION)
        return event.caxis.which * 256 + event.caxis.axis;
    // Keys are told apart by scan code.
    return event.key.keysym.scancode;
}

void InputTimeStamps::Note(const SDL_Event& event, double seconds)
{
    std::lock_guard<std::mutex> lock(mutex);
    stamps.push_back({event.type, event.common.timestamp, CodeOf(event), seconds});
    // The oldest stamp goes first, so a queue nobody polls stays at 256 entries.
    if (stamps.size() > kMaxStamps)
        stamps.pop_front();
}

double InputTimeStamps::Take(const SDL_Event& event)
{
    if (IsStamped(event))
    {
        std::lock_guard<std::mutex> lock(mutex);
        const int32_t code = CodeOf(event);
        for (auto stamp = stamps.begin(); stamp != stamps.end(); ++stamp)
            if (stamp->type == event.type && stamp->sdlTicks == event.common.timestamp && stamp->code == code)
            {
                const double seconds = stamp->seconds;
                // Events are taken in the order they were queued: older stamps will never be asked for.
                stamps.erase(stamps.begin(), stamp + 1);
                return seconds;
            }
    }
    // Unsigned ticks arithmetic: an event stamped 15 ms ago gives Now() - 0.015. An age of 60 s or
    // more, including a stamp ahead of SDL_GetTicks that wraps to a huge value, is taken as now.
    const uint32_t age = SDL_GetTicks() - event.common.timestamp;
    return Now() - (age < 60000 ? age * 0.001 : 0.0);
}
