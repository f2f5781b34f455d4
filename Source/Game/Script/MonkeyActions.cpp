#include "Game/Script/MonkeyActions.h"

#include "Framework/Window.h"

#include <array>
#include <charconv>
#include <cmath>

namespace
{
// The keys a player reaches for; letters and digits are typed (with their character).
constexpr std::array<const char*, 19> kKeys{"Escape", "Return", "Space", "Left", "Right", "Up", "Down",
                                            "F1",     "F2",     "F3",    "F4",   "F5",    "F6", "F7",
                                            "F8",     "F9",     "F10",   "F11",  "F12"};
constexpr char kTyped[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// One step in so many on the quit dialog may say yes: the walk rarely ends by itself.
constexpr double kQuitChance = 0.03;

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}

bool OnQuitDialog(const std::string& screen)
{
    return screen == "QuitConfirmMode";
}
} // namespace

bool EndsTheGame(const std::string& screen, const std::string& control)
{
    return OnQuitDialog(screen) && control == "button_ok";
}

double MonkeyChooser::Uniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

int MonkeyChooser::Below(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

double MonkeyChooser::Pause()
{
    return 0.02 + Uniform() * 0.3;
}

MonkeyAction MonkeyChooser::Choose(const MonkeyView& view)
{
    const double roll = Uniform();
    if (view.playing)
    {
        // The board takes clicks anywhere; the level also ends by itself when waited out.
        if (cheats && roll < 0.06)
        {
            MonkeyAction action;
            action.kind = MonkeyAction::Kind::Cheat;
            action.keyName = Uniform() < 0.6 ? "W" : "L";
            return action;
        }
        if (roll < 0.35 && !view.controls.empty())
            return ChooseControl(view);
        if (roll < 0.55)
            return AnyPoint(MonkeyAction::Kind::ClickAt);
        if (roll < 0.65)
            return ChooseKey(view);
        MonkeyAction wait;
        wait.seconds = 0.5 + Uniform() * 4.0;
        return wait;
    }
    if (!view.controls.empty() && roll < 0.6)
        return ChooseControl(view);
    if (roll < 0.75)
        return ChooseKey(view);
    if (roll < 0.85)
        return AnyPoint(MonkeyAction::Kind::ClickAt);
    if (roll < 0.9)
        return AnyPoint(MonkeyAction::Kind::Drag);
    MonkeyAction wait;
    // Mostly short; now and then long enough for an animation or a song to move on.
    wait.seconds = Uniform() < 0.8 ? 0.1 + Uniform() * 1.5 : 2.0 + Uniform() * 8.0;
    return wait;
}

MonkeyAction MonkeyChooser::ChooseControl(const MonkeyView& view)
{
    // Controls clicked less often weigh more: a walk goes on to the screens it has not seen. The
    // quit dialog's yes is left alone but for a small chance.
    const bool mayQuit = Uniform() < kQuitChance;
    std::vector<double> weights;
    double total = 0.0;
    for (const ClickableControl& control : view.controls)
    {
        const int count = clicks[view.screen + "/" + control.name];
        const bool allowed = mayQuit || !EndsTheGame(view.screen, control.name);
        const double weight = allowed ? 1.0 / ((1.0 + count) * (1.0 + count)) : 0.0;
        weights.push_back(weight);
        total += weight;
    }
    if (total <= 0.0)
    {
        MonkeyAction wait;
        wait.seconds = 0.5;
        return wait;
    }
    double pick = Uniform() * total;
    size_t index = 0;
    while (index + 1 < weights.size() && (pick >= weights[index] || weights[index] <= 0.0))
        pick -= weights[index++];
    const ClickableControl& chosen = view.controls[index];
    ++clicks[view.screen + "/" + chosen.name];
    MonkeyAction action;
    action.kind = MonkeyAction::Kind::ClickControl;
    action.control = chosen.name;
    action.x = Round(chosen.centre.x);
    action.y = Round(chosen.centre.y);
    return action;
}

MonkeyAction MonkeyChooser::ChooseKey(const MonkeyView& view)
{
    MonkeyAction action;
    if (Uniform() < 0.25)
    {
        action.kind = MonkeyAction::Kind::Type;
        action.character = kTyped[Below(static_cast<int>(sizeof kTyped) - 1)];
        return action;
    }
    action.kind = MonkeyAction::Kind::Key;
    // Escape, Return and Space do the most: a third of the keys pressed.
    action.keyName =
        Uniform() < 0.35 ? kKeys[static_cast<size_t>(Below(3))] : kKeys[static_cast<size_t>(Below(kKeys.size()))];
    // Return or Space may answer the quit dialog's yes.
    if (OnQuitDialog(view.screen) && action.keyName != "Escape" && Uniform() > kQuitChance)
        action.keyName = "Escape";
    return action;
}

MonkeyAction MonkeyChooser::AnyPoint(MonkeyAction::Kind kind)
{
    MonkeyAction action;
    action.kind = kind;
    action.x = Below(Window::kClientWidth);
    action.y = Below(Window::kClientHeight);
    action.x2 = Below(Window::kClientWidth);
    action.y2 = Below(Window::kClientHeight);
    return action;
}

std::string FormatScriptTime(double seconds)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, seconds);
    return std::string(text, result.ptr);
}

std::vector<std::string> ScriptLines(const MonkeyAction& action, const std::string& time, const std::string& screen)
{
    using Kind = MonkeyAction::Kind;
    const std::string at = time + " ";
    switch (action.kind)
    {
    case Kind::ClickControl:
        return {at + "click " + std::to_string(action.x) + " " + std::to_string(action.y) + "   # " + action.control +
                " in " + screen};
    case Kind::ClickAt:
        return {at + "click " + std::to_string(action.x) + " " + std::to_string(action.y) + "   # in " + screen};
    case Kind::Drag:
        return {at + "drag " + std::to_string(action.x) + " " + std::to_string(action.y) + " " +
                std::to_string(action.x2) + " " + std::to_string(action.y2) + "   # in " + screen};
    case Kind::Key:
        return {at + "key " + action.keyName + "   # in " + screen};
    case Kind::Type:
        return {at + "type " + std::string(1, action.character) + "   # in " + screen};
    case Kind::Cheat:
        return {at + "key C   # cheat in " + screen, at + "key " + action.keyName};
    case Kind::Wait:
        break;
    }
    return {};
}
