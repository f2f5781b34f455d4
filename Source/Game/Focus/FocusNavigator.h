#pragma once
// A focus that keys move between the controls of the top screen, shown as a ring, so that every
// screen works without a mouse. The arrows and Tab move it, Return presses the focused control and
// left and right move a focused slider. The focus acts through the pointer's own path: resting on
// a control hovers it and pressing it clicks its centre, so each screen answers keys exactly as it
// answers the mouse. Escape that a screen leaves alone presses its way back. The ring shows once a key moves the focus
// and hides when the mouse moves; the focus then starts from the control the mouse hovered.
#include "Game/Focus/FocusTargets.h"
#include "Platform/WindowEvent.h"

#include <cstdint>
#include <map>
#include <string>

class ApplicationMode;
class Window;
struct InputEvent;

namespace Graphics
{
class ICanvas;
}

class FocusNavigator
{
public:
    explicit FocusNavigator(Window& window) : window(window) {}

    // Before the top mode: Return presses the focused control while the ring shows. True when taken.
    bool PreviewKeyDown(ApplicationMode& top, const InputEvent& event);
    // A key the top mode left: arrows and Tab move the focus. True when taken.
    bool KeyDown(ApplicationMode& top, int key, double seconds);
    // Every key going down or up, taken or not: Shift turns Tab back, and after typing Return
    // belongs to what was typed into.
    void TrackKey(int key, bool down, uint32_t character);
    // The player moved the mouse (not the focus's own pointer).
    void PointerMoved(int x, int y);
    // After each update: a new screen's focus starts on its likeliest control.
    void Update(ApplicationMode* top);
    // Drawn over every mode while the ring shows.
    void Draw(ApplicationMode* top, Graphics::ICanvas* canvas);

    bool IsRingShown() const { return ringShown; }
    // The focused control's name; "" when none.
    const std::string& GetFocusName() const { return focusName; }

private:
    // The focused control among the targets, after the screen changed or the control left: -1
    // when the screen has none.
    int Resolve(ApplicationMode& top, const std::vector<FocusTarget>& targets);
    void SwitchScreen(const ApplicationMode& top);
    int StartingControl(ApplicationMode& top, const std::vector<FocusTarget>& targets) const;
    void Focus(const FocusTarget& target, double seconds);
    // Escape the screen left alone: its Back, Cancel or Main menu control is pressed.
    bool PressBack(ApplicationMode& top, double seconds);
    void Press(const FocusTarget& target, double seconds);
    void SendPointer(WindowEvent::Type type, const Vector2f& at, double seconds);
    bool Takes(const ApplicationMode* top) const;

    Window& window;
    const ApplicationMode* seenMode = nullptr;
    struct KeptFocus
    {
        std::string name;
        Vector2f centre;
        bool starting = false;
    };
    // The focus of each screen under the top one.
    std::map<const ApplicationMode*, KeptFocus> covered;
    std::string focusName;
    Vector2f focusCentre;
    bool ringShown = false;
    // The focus is where the screen started it, not where the player put it.
    bool startingFocus = false;
    bool shiftHeld = false;
    bool typedSinceMove = false;
    bool sendingPointer = false;
    // Where the player's mouse moved last; the focus starts there when keys take over.
    bool pointerMoved = false;
    Vector2f pointer;
};
