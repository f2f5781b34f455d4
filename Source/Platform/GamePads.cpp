/*
 * Turns SDL game controller events into the engine's pad window events. Start brings up SDL's game
 * controller subsystem and opens every connected controller into the pads map, keyed by joystick
 * instance id. Translate then opens pads on device-added events and closes them on removal. It
 * maps SDL buttons through PadButtonOfSdl and feeds the left stick and trigger axes to each pad's
 * PadAxisLatch objects, whose changes AddChanges turns into PadDown/PadUp events. Translate only
 * reports events of pads already in the map, so Start must come first; Stop closes them all.
 */
#include "Platform/GamePads.h"

#include "Base/Log.h"
#include "Platform/PadButtons.h"

#include <SDL2/SDL.h>

namespace
{
// Each latch change becomes one event, in the latch's order (releases before presses), all with
// the same time stamp; an empty list adds nothing.
void AddChanges(const std::vector<PadAxisLatch::Change>& changes, double seconds, std::vector<WindowEvent>& out)
{
    for (const PadAxisLatch::Change& change : changes)
    {
        WindowEvent event;
        event.type = change.down ? WindowEvent::Type::PadDown : WindowEvent::Type::PadUp;
        event.padButton = change.button;
        event.seconds = seconds;
        out.push_back(event);
    }
}
} // namespace

// Any SDL button not listed here maps to 0, which Translate takes as no button and drops.
int PadButtonOfSdl(int sdlButton)
{
    switch (sdlButton)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::Right;
    default:
        return 0;
    }
}

// Stop does nothing when Start never succeeded, so destroying an unstarted object touches no SDL
// subsystem.
GamePads::~GamePads()
{
    Stop();
}

bool GamePads::Start(bool backgroundEvents)
{
    // A second Start returns before the hint is set again, so the pads already open and the first
    // call's background setting stay as they are.
    if (started)
        return true;
    // Read by the joystick subsystem as it starts, and whenever it changes.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, backgroundEvents ? "1" : "0");
    // On failure started stays false, so a later Start may try again and Stop does nothing.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    {
        LOG("Game pads are not available: %s\n", SDL_GetError());
        return false;
    }
    started = true;
    // Open tests each index and skips joysticks that are not game controllers; SDL's own
    // device-added events for these same pads come later and find them already open.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Open(i);
    return true;
}

void GamePads::Stop()
{
    if (!started)
        return;
    // Every handle is closed before the subsystem is quit; held latches are not released here, so
    // Stop emits no PadUp events.
    for (auto& [instance, pad] : pads)
        SDL_GameControllerClose(pad.controller);
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

GamePads::Pad GamePads::MakePad(_SDL_GameController* controller)
{
    // Stick X presses Left below centre and Right above it, stick Y Up below and Down above, since
    // SDL's Y axis grows downward. Each trigger has no negative button because it rests at the low
    // end and only pulls toward positive.
    return Pad{controller, PadAxisLatch(PadButton::Left, PadButton::Right),
               PadAxisLatch(PadButton::Up, PadButton::Down), PadAxisLatch(0, PadButton::LeftTrigger),
               PadAxisLatch(0, PadButton::RightTrigger)};
}

bool GamePads::Open(int deviceIndex)
{
    // Plain joysticks without a game controller mapping are left alone.
    if (!SDL_IsGameController(deviceIndex))
        return false;
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // This check turns the device-added event for a pad that Start already opened into a false
    // return, so no PadAdded is sent for it.
    if (instance < 0 || pads.count(instance) != 0)
        return false;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
    {
        LOG("The game pad %d could not be opened: %s\n", deviceIndex, SDL_GetError());
        return false;
    }
    // MakePad's latches start with nothing held.
    pads.emplace(instance, MakePad(controller));
    const char* name = SDL_GameControllerName(controller);
    LOG("Game pad connected: %s\n", name != nullptr ? name : "(no name)");
    return true;
}

// An id that was never opened here (not a game controller, or already closed) is ignored and
// yields no PadRemoved.
void GamePads::Close(int32_t instance, double seconds, std::vector<WindowEvent>& out)
{
    const auto found = pads.find(instance);
    if (found == pads.end())
        return;
    Pad& pad = found->second;
    // Whatever its stick or triggers held goes up with it.
    for (PadAxisLatch* latch : {&pad.stickX, &pad.stickY, &pad.leftTrigger, &pad.rightTrigger})
        AddChanges(latch->Release(), seconds, out);
    // The releases are collected before the pad is erased, so the game never keeps a direction or
    // trigger down from a pad that is gone.
    SDL_GameControllerClose(pad.controller);
    pads.erase(found);
    LOG("Game pad disconnected\n");
    // PadRemoved comes after the releases in out, so the game sees the buttons go up first.
    WindowEvent removed;
    removed.type = WindowEvent::Type::PadRemoved;
    removed.seconds = seconds;
    out.push_back(removed);
}

bool GamePads::IsPadEvent(const SDL_Event& event)
{
    return event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP ||
           event.type == SDL_CONTROLLERAXISMOTION || event.type == SDL_CONTROLLERDEVICEADDED ||
           event.type == SDL_CONTROLLERDEVICEREMOVED;
}

void GamePads::Translate(const SDL_Event& event, double seconds, std::vector<WindowEvent>& out)
{
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEADDED:
        // Announced for the pads opened at the start too: those are no news.
        if (Open(event.cdevice.which))
        {
            WindowEvent added;
            added.type = WindowEvent::Type::PadAdded;
            added.seconds = seconds;
            out.push_back(added);
        }
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which, seconds, out);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    {
        // Face, shoulder and D-pad buttons pass straight through with no latch; SDL's own down or
        // up decides the event type.
        if (pads.count(event.cbutton.which) == 0)
            return;
        const int button = PadButtonOfSdl(event.cbutton.button);
        if (button == 0)
            return;
        WindowEvent pressed;
        pressed.type = event.type == SDL_CONTROLLERBUTTONDOWN ? WindowEvent::Type::PadDown : WindowEvent::Type::PadUp;
        pressed.padButton = button;
        pressed.seconds = seconds;
        out.push_back(pressed);
        return;
    }
    case SDL_CONTROLLERAXISMOTION:
    {
        const auto found = pads.find(event.caxis.which);
        if (found == pads.end())
            return;
        Pad& pad = found->second;
        // Stays null only on the default path, which returns before it is used.
        PadAxisLatch* latch = nullptr;
        switch (event.caxis.axis)
        {
        case SDL_CONTROLLER_AXIS_LEFTX:
            latch = &pad.stickX;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            latch = &pad.stickY;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            latch = &pad.leftTrigger;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            latch = &pad.rightTrigger;
            break;
        default:
            return; // the right stick plays no part
        }
        // Example: with Right held at LEFTX 20000, a move to -20000 yields Right up and then Left
        // down, two events stamped with the same seconds.
        AddChanges(latch->Move(event.caxis.value), seconds, out);
        return;
    }
    default:
        return;
    }
}
