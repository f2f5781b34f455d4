#pragma once
// The monkey's choice of the next step: a click on a control of the top screen (those not clicked
// yet first), a key, a click or drag anywhere, or a short wait; and the script lines that replay it.
#include "Game/Script/ShownTarget.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

struct MonkeyAction
{
    enum class Kind
    {
        ClickControl, // control: its name; x, y: its centre
        ClickAt,
        Drag,  // from x, y to x2, y2
        Key,   // keyName
        Type,  // character: a letter or digit typed
        Cheat, // C, then keyName (W or L)
        Wait,  // seconds
    };
    Kind kind = Kind::Wait;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    std::string keyName;
    char character = 0;
    std::string control;
    double seconds = 0.0;
};

// What the monkey sees before a step.
struct MonkeyView
{
    std::string screen; // the class of the top mode
    std::vector<ClickableControl> controls;
    bool playing = false; // a level runs: the board takes clicks anywhere
};

class MonkeyChooser
{
public:
    MonkeyChooser(uint32_t seed, bool cheats) : random(seed), cheats(cheats) {}

    MonkeyAction Choose(const MonkeyView& view);
    // Seconds of game time before the step after this one.
    double Pause();
    // A number in [0, 1).
    double Uniform();

private:
    MonkeyAction ChooseControl(const MonkeyView& view);
    MonkeyAction ChooseKey(const MonkeyView& view);
    MonkeyAction AnyPoint(MonkeyAction::Kind kind);
    int Below(int count);

    std::mt19937 random;
    bool cheats;
    // How often each control of each screen was clicked.
    std::map<std::string, int> clicks;
};

// Whether the control ends the game (the quit dialog's yes): the monkey mostly leaves it alone.
bool EndsTheGame(const std::string& screen, const std::string& control);

// The script lines of the step taken at the game time (seconds as written by FormatScriptTime).
std::vector<std::string> ScriptLines(const MonkeyAction& action, const std::string& time, const std::string& screen);
// The shortest text that reads back as exactly the time.
std::string FormatScriptTime(double seconds);
