#pragma once
// One line of a --script file: when it may run and what it does.
#include <string>
#include <vector>

struct ScriptCommand
{
    enum class Kind
    {
        Move,       // move X Y
        ClickAt,    // click X Y
        ClickName,  // click NAME
        Drag,       // drag X Y X2 Y2: press at X Y, move to X2 Y2, release there
        Key,        // key NAME
        Type,       // type TEXT
        Wait,       // wait NAME [SECONDS]
        Focus,      // focus NAME [SECONDS]: waits until the keys' focus rests on NAME
        Still,      // still NAME [SECONDS]: waits until NAME is ready and has stopped moving
        Screenshot, // screenshot FILE
        Drop,       // drop FILE: the file is dropped onto the window
        Pad,        // pad BUTTON [down|up]: the script's game pad presses (or holds, or lets go of) a button;
                    // pad connect, pad disconnect: the pad is plugged in or pulled out
        Quit,       // quit
    };
    enum class PadAction
    {
        Press, // down, then up
        Down,
        Up,
        Connect,
        Disconnect,
    };

    static constexpr double kDefaultWaitSeconds = 10.0;

    int line = 0;      // 1-based line of the file
    double time = 0.0; // seconds of game time from the start
    Kind kind = Kind::Quit;
    int x = 0;
    int y = 0;
    int x2 = 0; // where `drag` releases
    int y2 = 0;
    int key = 0; // virtual-key number of `key`, PadButton number of `pad`
    PadAction padAction = PadAction::Press;
    std::string name;                     // NAME (may be a path "parent/child") or FILE
    std::u32string text;                  // the characters of `type`
    double seconds = kDefaultWaitSeconds; // how long `wait`, `focus` and `click NAME` look for NAME
};

struct Script
{
    std::string fileName;
    std::vector<ScriptCommand> commands;
};
