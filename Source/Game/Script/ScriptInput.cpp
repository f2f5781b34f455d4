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

void SendClick(IScriptHost& host, int x, int y)
{
    SendMove(host, x, y);
    WindowEvent event;
    event.type = WindowEvent::Type::ButtonDown;
    event.button = 0;
    event.x = x;
    event.y = y;
    host.SendEvent(event);
    event.type = WindowEvent::Type::ButtonUp;
    host.SendEvent(event);
}

void SendDrag(IScriptHost& host, int x, int y, int x2, int y2)
{
    SendMove(host, x, y);
    WindowEvent event;
    event.type = WindowEvent::Type::ButtonDown;
    event.button = 0;
    event.x = x;
    event.y = y;
    host.SendEvent(event);
    SendMove(host, x2, y2);
    event.type = WindowEvent::Type::ButtonUp;
    event.x = x2;
    event.y = y2;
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
    event.character = 0;
    host.SendEvent(event);
}
