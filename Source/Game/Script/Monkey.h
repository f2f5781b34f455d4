#pragma once
// The monkey: walks the game at random through the same host as a script, printing every step
// as a script line, so that a failing walk replays with --script and the same --seed. It fails
// when the screen stack empties without a quit, when a screen takes no input for a long time
// while nothing loads or plays, or when the log reports an error that names no file. A crash ends
// the process: the caller sees that.
#include "Game/Script/LogErrorWatch.h"
#include "Game/Script/MonkeyActions.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

class ApplicationMode;
class IScriptHost;

struct MonkeyOptions
{
    double seconds = 60.0; // game time the walk lasts
    uint32_t seed = 0;
    bool cheats = false; // the cheat keys are on (-cheat)
    // The log to watch; empty watches none.
    std::string logPath;
};

class Monkey
{
public:
    static constexpr int kFaultStatus = 1;
    // A screen may take no input this long (game seconds) unless it loads or plays.
    static constexpr double kStuckSeconds = 30.0;
    // The stack may be empty this long: modes are swapped within an update, never across one.
    static constexpr double kEmptySeconds = 0.5;

    // busy: whether the mode loads or plays (a level runs), when taking no clicks is its right.
    // print: one line for the person running it (standard output).
    Monkey(const MonkeyOptions& options, IScriptHost& host, std::function<bool(ApplicationMode&)> busy,
           std::function<void(const std::string&)> print);

    // Checks for faults and takes the step that is due; call between updates.
    void Update();
    // The game is ending (the walk said yes to the quit dialog): the walk ends with it.
    void OnGameEnding();
    bool IsFinished() const { return finished; }
    const std::set<std::string>& GetVisited() const { return visited; }

private:
    bool CheckFaults(double now, ApplicationMode* top);
    // atEnd: the last entry of the log is complete too.
    bool CheckLog(bool atEnd);
    void Step(double now, ApplicationMode& top, const std::string& screen);
    void Fail(const std::string& message);
    void Succeed(const std::string& how);
    void PrintVisited();

    MonkeyOptions options;
    IScriptHost& host;
    std::function<bool(ApplicationMode&)> busy;
    std::function<void(const std::string&)> print;
    MonkeyChooser chooser;
    std::unique_ptr<LogErrorWatch> log;
    std::set<std::string> visited;
    double nextStep = 0.0;
    double emptySince = -1.0;
    // The last game time the top screen took input (or had the right not to).
    double lastTookInput = 0.0;
    double nextInputCheck = 0.0;
    std::string lastStep = "the start";
    bool finished = false;
};
