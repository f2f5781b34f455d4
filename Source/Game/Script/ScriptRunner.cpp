/*
 * Plays a parsed script through an IScriptHost one update at a time. Update runs each line that is
 * due, in order, and Run sends it either to the input helpers or to a search that may span several
 * updates. A line whose Run returns false stays current and is tried again on the next Update;
 * lineStarted times its allowance of seconds. Finish ends the run once and passes the status and
 * message to the host; after it no further line runs.
 */
#include "Game/Script/ScriptRunner.h"

#include "Base/Log.h"
#include "Framework/ApplicationMode.h"
#include "Game/Script/IScriptHost.h"
#include "Game/Script/ScriptInput.h"
#include "Game/Script/ScriptKeys.h"
#include "Game/Script/ShownTarget.h"

#include <cmath>
#include <cstdio>
#include <optional>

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
    // Done only once: when the first pad line is not a connect, the pad is connected before any
    // line runs, and a failure ends the run with status 1.
    if (!started)
    {
        started = true;
        // A script whose first pad line connects the pad says when; any other has it from the start.
        for (const ScriptCommand& command : script.commands)
            if (command.kind == ScriptCommand::Kind::Pad)
            {
                std::string error;
                if (command.padAction != ScriptCommand::PadAction::Connect && !host.ConnectPad(error))
                    Finish(kNotFoundStatus, Where(command) + ": the script's pad could not be connected: " + error);
                break;
            }
    }
    while (!finished)
    {
        if (next >= script.commands.size())
        {
            Finish(0, {});
            return;
        }
        const ScriptCommand& command = script.commands[next];
        const double now = host.GetGameTime();
        // A line whose time has not come holds back every line after it, even those already due.
        if (now < command.time)
            return;
        if (lineStarted < 0.0)
            lineStarted = now;
        // Several due lines can run in one Update: "0 move 5 5" and "0 click 5 5" both run on the
        // first call.
        if (!Run(command, now))
            return;
        ++next;
        // Reset so the next line's timeout counts from when that line first became due.
        lineStarted = -1.0;
    }
}

bool ScriptRunner::Run(const ScriptCommand& command, double now)
{
    using Kind = ScriptCommand::Kind;
    switch (command.kind)
    {
    case Kind::Move:
        SendMove(host, command.x, command.y);
        return true;
    case Kind::ClickAt:
        SendClick(host, command.x, command.y);
        return true;
    case Kind::Drag:
        SendDrag(host, command.x, command.y, command.x2, command.y2);
        return true;
    case Kind::ClickName:
    case Kind::Wait:
    case Kind::Still:
        return RunFind(command, now);
    case Kind::Focus:
        return RunFocus(command, now);
    case Kind::Key:
        SendKey(host, command.key, 0);
        return true;
    case Kind::Type:
        // Each code point is sent as its own key event together with the character, so "Hi" sends
        // H and then i.
        for (const char32_t character : command.text)
            SendKey(host, KeyForCharacter(character), character);
        return true;
    case Kind::Screenshot:
        if (!host.SaveScreenshot(command.name))
            Finish(kNotFoundStatus, Where(command) + ": could not save the screenshot " + command.name);
        // Returns true even after a failed screenshot, because Finish has set finished and the
        // loop in Update stops.
        return true;
    case Kind::Drop:
        SendDrop(host, command.name);
        return true;
    case Kind::Pad:
        RunPad(command);
        return true;
    case Kind::Quit:
        Finish(0, {});
        return true;
    }
    return true;
}

void ScriptRunner::RunPad(const ScriptCommand& command)
{
    using Action = ScriptCommand::PadAction;
    std::string error;
    if (command.padAction == Action::Disconnect)
    {
        host.DisconnectPad();
        return;
    }
    if (command.padAction == Action::Connect)
    {
        if (!host.ConnectPad(error))
            Finish(kNotFoundStatus, Where(command) + ": the script's pad could not be connected: " + error);
        return;
    }
    // Down only presses and Up only releases, while any other action presses and then releases.
    // The && skips the release when the press failed, which leaves the press's error in error.
    const bool done = (command.padAction == Action::Up || host.SetPadButton(command.key, true, error)) &&
                      (command.padAction == Action::Down || host.SetPadButton(command.key, false, error));
    if (!done)
        Finish(kNotFoundStatus, Where(command) + ": the pad could not press its button: " + error);
}

bool ScriptRunner::RunFind(const ScriptCommand& command, double now)
{
    ApplicationMode* top = host.GetTopMode();
    std::optional<ShownTarget> target;
    if (top != nullptr)
        target = FindShownTarget(*top, command.name);
    // Only still checks for motion, and only once the target is ready, so HasStopped starts
    // counting from then.
    const bool moving =
        target && target->IsReady() && command.kind == ScriptCommand::Kind::Still && !HasStopped(*target, now);
    if (target && target->IsReady() && !moving)
    {
        if (command.kind == ScriptCommand::Kind::ClickName)
            SendClick(host, static_cast<int>(std::lround(target->centre.x)),
                      static_cast<int>(std::lround(target->centre.y)));
        return true;
    }
    // Half an update of slack, so that "wait X 1" looks for a whole second of updates.
    if (now - lineStarted + 0.01 >= command.seconds)
    {
        // The cause is picked in order: not found, disabled, still moving, and otherwise a click
        // at its centre would not reach it. A line due at 2.0 with 1 second gives up at a game
        // time of 2.99 or later.
        const char* what = !target            ? "was not shown"
                           : !target->enabled ? "was shown but disabled"
                           : moving           ? "was shown but kept moving"
                                              : "was shown but took no clicks";
        Finish(kNotFoundStatus, Where(command) + ": '" + command.name + "' " + what + " in " + host.DescribeTopMode() +
                                    " within " + Seconds(command.seconds));
        return true;
    }
    return false;
}

bool ScriptRunner::HasStopped(const ShownTarget& target, double now)
{
    // At rest when its area stood the same for a few updates running.
    constexpr int kStillUpdates = 3;
    // Any change of area, or a new line, starts the count over, so a control must keep one area
    // across three later updates in which game time advanced.
    if (stillSince < 0.0 || !(target.area == lastArea) || lastLine != next)
    {
        lastArea = target.area;
        lastLine = next;
        stillSince = now;
        stillCount = 0;
        return false;
    }
    // Calls at the same game time, such as two in one Update, do not count as another update.
    if (now > stillSeen)
        ++stillCount;
    stillSeen = now;
    return stillCount >= kStillUpdates;
}

bool ScriptRunner::RunFocus(const ScriptCommand& command, double now)
{
    const std::string focused = host.GetFocusedControl();
    // The focused control's name must equal the line's NAME exactly; no path is resolved here.
    if (focused == command.name)
        return true;
    if (now - lineStarted + 0.01 >= command.seconds)
    {
        const std::string where = focused.empty() ? "no focus showed" : "the focus rested on '" + focused + "'";
        Finish(kNotFoundStatus, Where(command) + ": " + where + ", not on '" + command.name + "', in " +
                                    host.DescribeTopMode() + " within " + Seconds(command.seconds));
        return true;
    }
    return false;
}

void ScriptRunner::Finish(int status, const std::string& message)
{
    // Only the first status and message reach the host.
    if (finished)
        return;
    finished = true;
    host.Finish(status, message);
}

std::string ScriptRunner::Where(const ScriptCommand& command) const
{
    return script.fileName + ":" + std::to_string(command.line);
}
