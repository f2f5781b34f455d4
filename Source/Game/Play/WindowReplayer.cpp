/*
 * Feeds a recorded play into the window as events, in order. Update sends every input whose play
 * update has come and advances a cursor, so each input is sent once. Presses, keys and pad buttons
 * go in as a down and an up, stamped with the input-clock time of their song time. Moves go in
 * alone, without a stamp.
 */
#include "Game/Play/WindowReplayer.h"

#include "Framework/Window.h"
#include "Game/Play/IBeatClock.h"
#include "Platform/WindowEvent.h"

WindowReplayer::WindowReplayer(Window& window, const IBeatClock& clock, std::vector<ReplayInput> inputs)
    : window(window), clock(clock), inputs(std::move(inputs))
{
}

void WindowReplayer::Update(int64_t playUpdate)
{
    // Assumes the inputs are sorted by update: an input with a smaller update after a larger one
    // waits behind it.
    while (next < inputs.size() && inputs[next].update <= playUpdate)
        Send(inputs[next++]);
}

void WindowReplayer::Send(const ReplayInput& input)
{
    WindowEvent event;
    event.x = input.x;
    event.y = input.y;
    switch (input.kind)
    {
    case ReplayInput::Kind::Move:
        event.type = WindowEvent::Type::MouseMove;
        window.HandleMessage(event);
        return;
    case ReplayInput::Kind::Press:
        event.type = WindowEvent::Type::ButtonDown;
        break;
    case ReplayInput::Kind::Key:
        event.type = WindowEvent::Type::KeyDown;
        event.key = input.key;
        break;
    case ReplayInput::Kind::Pad:
        event.type = WindowEvent::Type::PadDown;
        event.padButton = input.key;
        break;
    }
    event.seconds = clock.GetInputSecondsAt(input.songMs);
    window.HandleMessage(event);
    // The release reuses the stamped event, so down and up share a position and a time.
    switch (input.kind)
    {
    case ReplayInput::Kind::Key:
        event.type = WindowEvent::Type::KeyUp;
        break;
    case ReplayInput::Kind::Pad:
        event.type = WindowEvent::Type::PadUp;
        break;
    default:
        event.type = WindowEvent::Type::ButtonUp;
        break;
    }
    window.HandleMessage(event);
}
