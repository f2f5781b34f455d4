#include "Game/Script/ScriptRunner.h"

#include "Base/Log.h"
#include "Framework/ApplicationMode.h"
#include "Game/Script/IScriptHost.h"
#include "Game/Script/ScriptKeys.h"
#include "Game/Script/ShownTarget.h"
#include "Platform/WindowEvent.h"

#include <cmath>
#include <cstdio>

namespace
{
std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}
} // namespace

void ScriptRunner::Update()
{
    while (!finished)
    {
        if (next >= script.commands.size())
        {
            Finish(0, {});
            return;
        }
        const ScriptCommand& command = script.commands[next];
        const double now = host.GetGameTime();
        if (now < command.time)
            return;
        if (lineStarted < 0.0)
            lineStarted = now;
        if (!Run(command, now))
            return;
        ++next;
        lineStarted = -1.0;
    }
}

bool ScriptRunner::Run(const ScriptCommand& command, double now)
{
    using Kind = ScriptCommand::Kind;
    switch (command.kind)
    {
    case Kind::Move:
        MoveTo(command.x, command.y);
        return true;
    case Kind::ClickAt:
        Click(command.x, command.y);
        return true;
    case Kind::Drag:
        Drag(command.x, command.y, command.x2, command.y2);
        return true;
    case Kind::ClickName:
    case Kind::Wait:
        return RunFind(command, now);
    case Kind::Key:
        Key(command.key, 0);
        return true;
    case Kind::Type:
        for (const char32_t character : command.text)
            Key(KeyForCharacter(character), character);
        return true;
    case Kind::Screenshot:
        if (!host.SaveScreenshot(command.name))
            Finish(kNotFoundStatus, Where(command) + ": could not save the screenshot " + command.name);
        return true;
    case Kind::Quit:
        Finish(0, {});
        return true;
    }
    return true;
}

bool ScriptRunner::RunFind(const ScriptCommand& command, double now)
{
    ApplicationMode* top = host.GetTopMode();
    if (top != nullptr)
    {
        if (const auto target = FindShownTarget(*top, command.name); target && target->enabled)
        {
            if (command.kind == ScriptCommand::Kind::ClickName)
                Click(static_cast<int>(std::lround(target->centre.x)), static_cast<int>(std::lround(target->centre.y)));
            return true;
        }
    }
    // Half an update of slack, so that "wait X 1" looks for a whole second of updates.
    if (now - lineStarted + 0.01 >= command.seconds)
    {
        Finish(kNotFoundStatus, Where(command) + ": '" + command.name + "' was not shown in " + host.DescribeTopMode() +
                                    " within " + Seconds(command.seconds));
        return true;
    }
    return false;
}

void ScriptRunner::MoveTo(int x, int y)
{
    WindowEvent event;
    event.type = WindowEvent::Type::MouseMove;
    event.x = x;
    event.y = y;
    host.SendEvent(event);
}

void ScriptRunner::Click(int x, int y)
{
    // The pointer arrives first, so the control under it is hovered when the button goes down.
    MoveTo(x, y);
    WindowEvent event;
    event.type = WindowEvent::Type::ButtonDown;
    event.button = 0;
    event.x = x;
    event.y = y;
    host.SendEvent(event);
    event.type = WindowEvent::Type::ButtonUp;
    host.SendEvent(event);
}

void ScriptRunner::Drag(int x, int y, int x2, int y2)
{
    MoveTo(x, y);
    WindowEvent event;
    event.type = WindowEvent::Type::ButtonDown;
    event.button = 0;
    event.x = x;
    event.y = y;
    host.SendEvent(event);
    MoveTo(x2, y2);
    event.type = WindowEvent::Type::ButtonUp;
    event.x = x2;
    event.y = y2;
    host.SendEvent(event);
}

void ScriptRunner::Key(int key, char32_t character)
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

void ScriptRunner::Finish(int status, const std::string& message)
{
    if (finished)
        return;
    finished = true;
    host.Finish(status, message);
}

std::string ScriptRunner::Where(const ScriptCommand& command) const
{
    return script.fileName + ":" + std::to_string(command.line);
}
