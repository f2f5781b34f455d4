#include "Game/Play/WindowAutoplayer.h"

#include "Framework/Window.h"
#include "Platform/WindowEvent.h"

WindowAutoplayer::WindowAutoplayer(Window& window, const IBeatClock& clock, const IBeatLine& line, int delayMs,
                                   const std::array<std::optional<Vector2f>, 4>& points)
    : window(window), points(points)
{
    player = std::make_unique<LevelAutoplayer>(
        clock, line, delayMs, [this](int floor) { MoveTo(floor); }, [this] { Press(); });
    player->SetOpenFloors([this](int floor) { return floor >= 0 && floor < 4 && this->points[floor].has_value(); });
}

void WindowAutoplayer::MoveTo(int floor)
{
    if (floor < 0 || floor >= 4 || !points[static_cast<size_t>(floor)])
        return;
    mouse = *points[static_cast<size_t>(floor)];
    WindowEvent event;
    event.type = WindowEvent::Type::MouseMove;
    event.x = static_cast<int>(mouse.x);
    event.y = static_cast<int>(mouse.y);
    window.HandleMessage(event);
}

void WindowAutoplayer::Press()
{
    WindowEvent event;
    event.type = WindowEvent::Type::ButtonDown;
    event.button = 0;
    event.x = static_cast<int>(mouse.x);
    event.y = static_cast<int>(mouse.y);
    window.HandleMessage(event);
    event.type = WindowEvent::Type::ButtonUp;
    window.HandleMessage(event);
}
