#pragma once
// Plays a script against the host: each line at its time or as soon as the line before it is
// done, whichever is later. A run ends at `quit` or after the last line, with status 0; a NAME
// that is not ready in time (shown, enabled and, for a control, taking clicks) ends it with
// status 1.
#include "Game/Script/ScriptCommand.h"

#include "Base/Geometry.h"

class IScriptHost;
struct ShownTarget;

class ScriptRunner
{
public:
    static constexpr int kNotFoundStatus = 1;

    ScriptRunner(Script script, IScriptHost& host) : script(std::move(script)), host(host) {}

    // Runs every line that is due; call between updates. A script with `pad` lines connects its
    // pad first, before any line runs: a pad connected in the middle of a level would pause it.
    void Update();
    bool IsFinished() const { return finished; }
    // The index of the line that runs next.
    size_t GetNext() const { return next; }

private:
    // Whether the line is done.
    bool Run(const ScriptCommand& command, double now);
    void RunPad(const ScriptCommand& command);
    bool RunFind(const ScriptCommand& command, double now);
    bool RunFocus(const ScriptCommand& command, double now);
    // Whether the control has kept its place for a few updates.
    bool HasStopped(const ShownTarget& target, double now);
    void Finish(int status, const std::string& message);
    std::string Where(const ScriptCommand& command) const;

    Script script;
    IScriptHost& host;
    size_t next = 0;
    // Game time at which the current line began; negative before it did.
    double lineStarted = -1.0;
    // What `still` saw of its control: its area, since when, and over how many updates.
    Rectf lastArea;
    size_t lastLine = static_cast<size_t>(-1);
    double stillSince = -1.0;
    double stillSeen = -1.0;
    int stillCount = 0;
    bool finished = false;
    bool started = false;
};
