/*
 * Wraps a LevelAutoplayer so that its aims and presses reach the real window as input events. The
 * player calls MoveTo to aim at a floor and Press to hit it. MoveTo remembers the floor and, in
 * mouse mode, moves the pointer onto it. Press then clicks at that pointer, or presses the
 * remembered floor's key or pad button. A press with a beat time is stamped with the input-clock
 * moment of that beat, so the judge sees when the hit was meant to land.
 */
#include "Game/Play/WindowAutoplayer.h"

#include "Framework/Window.h"
#include "Game/Play/IBeatClock.h"
#include "Platform/WindowEvent.h"

WindowAutoplayer::WindowAutoplayer(Window& window, const IBeatClock& clock, const IBeatLine& line, int delayMs,
                                   const std::array<std::optional<Vector2f>, 4>& points)
    : window(window), clock(clock), points(points)
{
    player = std::make_unique<LevelAutoplayer>(
        clock, line, delayMs, [this](int floor) { MoveTo(floor); },
        // The press goes where MoveTo put the mouse (or to the key of the floor it aimed at last).
        [this](int, std::optional<double> clickSongMs) { Press(clickSongMs); });
    // Floors without a point count as closed and are never aimed at. The lambda reads the member
    // copy of points, so it stays valid after the referenced argument is gone.
    player->SetOpenFloors([this](int floor) { return floor >= 0 && floor < 4 && this->points[floor].has_value(); });
}

void WindowAutoplayer::MoveTo(int floor)
{
    if (floor < 0 || floor >= 4 || !points[static_cast<size_t>(floor)])
        return;
    // Kept even in key mode, because Press picks the key from it.
    this->floor = floor;
    if (keys)
        return; // the key press itself hovers the floor
    mouse = *points[static_cast<size_t>(floor)];
    WindowEvent event;
    event.type = WindowEvent::Type::MouseMove;
    event.x = static_cast<int>(mouse.x);
    event.y = static_cast<int>(mouse.y);
    window.HandleMessage(event);
}

void WindowAutoplayer::Press(std::optional<double> clickSongMs)
{
    if (keys)
    {
        // A floor of -1 means nothing has been aimed at yet, and a 0 entry means the floor has no
        // key; either way nothing is sent.
        if (floor < 0 || (*keys)[static_cast<size_t>(floor)] == 0)
            return;
        WindowEvent key;
        key.type = pad ? WindowEvent::Type::PadDown : WindowEvent::Type::KeyDown;
        (pad ? key.padButton : key.key) = (*keys)[static_cast<size_t>(floor)];
        if (clickSongMs)
            key.seconds = clock.GetInputSecondsAt(*clickSongMs);
        window.HandleMessage(key);
        // The release follows at once with the same key and stamp, so each beat makes one tap.
        key.type = pad ? WindowEvent::Type::PadUp : WindowEvent::Type::KeyUp;
        window.HandleMessage(key);
        return;
    }
    WindowEvent event;
    event.type = WindowEvent::Type::ButtonDown;
    if (clickSongMs)
        event.seconds = clock.GetInputSecondsAt(*clickSongMs);
    event.button = 0;
    event.x = static_cast<int>(mouse.x);
    event.y = static_cast<int>(mouse.y);
    window.HandleMessage(event);
    event.type = WindowEvent::Type::ButtonUp;
    window.HandleMessage(event);
}
