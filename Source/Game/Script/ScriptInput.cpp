/*
 * Builds window events and passes them to the host's event path in the order a person's input
 * arrives: the pointer moves before any button goes down, and each key goes down and then up.
 */
#include "Game/Script/ScriptInput.h"

#include "Game/Script/IScriptHost.h"
#include "Platform/WindowEvent.h"

#include <cstdint>

void SendMove(IScriptHost& host, int x, int y)
{
    WindowEvent event;
    event.type = WindowEvent::Type::MouseMove;
    event.x = x;
    event.y = y;
    host.SendEvent(event);
}

namespace
{
void SendButton(IScriptHost& host, WindowEvent::Type type, int x, int y)
{
    WindowEvent event;
    event.type = type;
    // Every click and drag uses button 0.
    event.button = 0;
    event.x = x;
    event.y = y;
    host.SendEvent(event);
}
} // namespace

void SendClick(IScriptHost& host, int x, int y)
{
    SendMove(host, x, y);
    SendButton(host, WindowEvent::Type::ButtonDown, x, y);
    SendButton(host, WindowEvent::Type::ButtonUp, x, y);
}

void SendDrag(IScriptHost& host, int x, int y, int x2, int y2)
{
    SendMove(host, x, y);
    SendButton(host, WindowEvent::Type::ButtonDown, x, y);
    // The pointer moves while the button is held, so the pressed control sees the drag before the
    // release.
    SendMove(host, x2, y2);
    SendButton(host, WindowEvent::Type::ButtonUp, x2, y2);
}

void SendDrop(IScriptHost& host, const std::string& path)
{
    WindowEvent event;
    event.type = WindowEvent::Type::FileDrop;
    event.path = path;
    host.SendEvent(event);
}

void SendKey(IScriptHost& host, int key, char32_t character)
{
    WindowEvent event;
    event.type = WindowEvent::Type::KeyDown;
    event.key = key;
    event.character = static_cast<uint32_t>(character);
    host.SendEvent(event);
    event.type = WindowEvent::Type::KeyUp;
    // The same event is sent again as the key-up, with its character cleared so that only the
    // key-down types it.
    event.character = 0;
    host.SendEvent(event);
}
