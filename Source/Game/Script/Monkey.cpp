/*
 * Drives a random walk through the game. Each Update records the top screen's name, checks for
 * faults, passes the walk once its game time runs out, and otherwise takes the step that is due.
 * Step asks the chooser for an action, prints its script lines and sends the input through the
 * host. Fail, Succeed and OnGameEnding each set `finished` on their first call, so the first
 * outcome stands and later updates do nothing.
 */
#include "Game/Script/Monkey.h"

#include "Base/Log.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"
#include "Game/Script/IScriptHost.h"
#include "Game/Script/ScriptInput.h"
#include "Game/Script/ScriptKeys.h"

#include <cstdio>

namespace
{
// How often (game seconds) a screen is looked at for controls between steps.
constexpr double kInputCheckSeconds = 0.25;

// One decimal: 30.04 becomes "30.0 s".
std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}
} // namespace

Monkey::Monkey(const MonkeyOptions& options, IScriptHost& host, std::function<bool(ApplicationMode&)> busy,
               std::function<void(const std::string&)> print)
    : options(options), host(host), busy(std::move(busy)), print(std::move(print)),
      chooser(options.seed, options.cheats)
{
    // Without a log path `log` stays null and CheckLog never fails.
    if (!options.logPath.empty())
        log = std::make_unique<LogErrorWatch>(options.logPath);
    // The seed comes first in the output, so the walk can be replayed.
    this->print("# monkey walk: seed " + std::to_string(options.seed) + ", " + FormatScriptTime(options.seconds) +
                " s of game time" + (options.cheats ? ", cheats on" : "") +
                "; replay with --script and the same --seed" + (options.cheats ? " and -cheat" : ""));
}

void Monkey::Update()
{
    if (finished)
        return;
    const double now = host.GetGameTime();
    ApplicationMode* top = host.GetTopMode();
    if (top != nullptr)
        visited.insert(host.DescribeTopMode());
    // Faults are checked before the time limit, so a fault seen in the last update still fails the
    // walk.
    if (CheckFaults(now, top))
        return;
    if (now >= options.seconds)
    {
        // The log's last entry is taken as complete only here, at the end.
        if (CheckLog(true))
            return;
        Succeed("the walk lasted " + Seconds(now) + " of game time");
        return;
    }
    // While the stack is empty no step is taken; CheckFaults times the gap.
    if (top != nullptr && now >= nextStep)
        Step(now, *top, host.DescribeTopMode());
}

bool Monkey::CheckLog(bool atEnd)
{
    if (!log)
        return false;
    FlushLog();
    const std::vector<std::string> errors = log->TakeNewErrors(atEnd);
    if (errors.empty())
        return false;
    // Only the first error is reported; the walk ends with it.
    Fail("after " + lastStep + ", LOG.TXT reports an error that names no file: " + errors.front());
    return true;
}

bool Monkey::CheckFaults(double now, ApplicationMode* top)
{
    if (CheckLog(false))
        return true;
    if (top == nullptr)
    {
        // -1 means the stack was not empty at the last look. Emptied at 10.0, the walk fails at
        // the first update with the time at or past 10.5.
        if (emptySince < 0.0)
            emptySince = now;
        if (now - emptySince >= kEmptySeconds)
        {
            Fail("after " + lastStep + ", the screen stack is empty, though nobody quit");
            return true;
        }
        return false;
    }
    emptySince = -1.0;
    if (now >= nextInputCheck)
    {
        nextInputCheck = now + kInputCheckSeconds;
        // A screen is taking input while it is busy or shows at least one clickable control; this
        // is looked at every 0.25 game seconds at most. Last seen at 5.0, it fails from 35.0 on.
        if (busy(*top) || !ListClickableControls(*top).empty())
            lastTookInput = now;
    }
    if (now - lastTookInput >= kStuckSeconds)
    {
        Fail("after " + lastStep + ", " + host.DescribeTopMode() + " has taken no input for " +
             Seconds(now - lastTookInput) + " of game time");
        return true;
    }
    return false;
}

void Monkey::Step(double now, ApplicationMode& top, const std::string& screen)
{
    MonkeyView view;
    view.screen = screen;
    view.controls = ListClickableControls(top);
    view.playing = busy(top);
    const MonkeyAction action = chooser.Choose(view);
    const std::string time = FormatScriptTime(now);
    for (const std::string& line : ScriptLines(action, time, screen))
    {
        print(line);
        // Failure messages name the last printed line: for a cheat, the second key. A wait prints
        // nothing and leaves it as it was.
        lastStep = "the line '" + line + "'";
    }
    // A wait replaces this pause with its own length.
    nextStep = now + chooser.Pause();
    using Kind = MonkeyAction::Kind;
    switch (action.kind)
    {
    case Kind::ClickControl:
    case Kind::ClickAt:
        SendClick(host, action.x, action.y);
        break;
    case Kind::Drag:
        SendDrag(host, action.x, action.y, action.x2, action.y2);
        break;
    case Kind::Key:
        // The chooser only picks names from its key list, which all resolve here.
        SendKey(host, *KeyFromName(action.keyName), 0);
        break;
    case Kind::Type:
        // The chooser types a lower-case letter or a digit, which maps to its upper-case key.
        SendKey(host, KeyForCharacter(static_cast<char32_t>(action.character)),
                static_cast<char32_t>(action.character));
        break;
    case Kind::Cheat:
        SendKey(host, *KeyFromName("C"), 0);
        SendKey(host, *KeyFromName(action.keyName), 0);
        break;
    case Kind::Wait:
        nextStep = now + action.seconds;
        break;
    }
}

void Monkey::OnGameEnding()
{
    if (finished)
        return;
    // Even a quit counts as a fault when the stack was empty at that moment.
    if (host.GetTopMode() == nullptr)
    {
        Fail("after " + lastStep + ", the game ended with an empty screen stack, though nobody quit");
        return;
    }
    // The run is ending already, with the status it has.
    finished = true;
    PrintVisited();
    print("# monkey: passed: the game was quit after " + lastStep + ", at " + Seconds(host.GetGameTime()) +
          " of game time");
}

void Monkey::PrintVisited()
{
    std::string line = "# screens visited:";
    for (const std::string& screen : visited)
        line += " " + screen;
    print(line);
}

void Monkey::Fail(const std::string& message)
{
    if (finished)
        return;
    finished = true;
    PrintVisited();
    print("# monkey: FAILED");
    // The message carries the seed so the walk can be replayed.
    host.Finish(kFaultStatus, "monkey (seed " + std::to_string(options.seed) + "): " + message);
}

void Monkey::Succeed(const std::string& how)
{
    if (finished)
        return;
    finished = true;
    PrintVisited();
    print("# monkey: passed: " + how);
    host.Finish(0, {});
}
