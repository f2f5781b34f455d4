/*
 * Drives a virtual SDL game controller from code. Attach creates the virtual joystick and opens it
 * as a controller. Set and SetLeftStick write its buttons and axes and flush them with
 * SDL_JoystickUpdate, so each change becomes an event at once. Detach closes and removes it. Set
 * and SetLeftStick return false until Attach succeeds, and engine buttons are matched to SDL
 * buttons through PadButtonOfSdl.
 */
#include "Platform/VirtualPad.h"

#include "Platform/GamePads.h"
#include "Platform/PadButtons.h"

#include <SDL2/SDL.h>

namespace
{
// The SDL button of an engine button; -1 for the triggers (axes) and unknown buttons.
int SdlButtonOf(int button)
{
    // Finds the first SDL button that PadButtonOfSdl maps to the engine button; an engine button
    // of 0 never matches.
    for (int sdl = 0; sdl < SDL_CONTROLLER_BUTTON_MAX; ++sdl)
        if (PadButtonOfSdl(sdl) == button && button != 0)
            return sdl;
    return -1;
}
} // namespace

VirtualPad::~VirtualPad()
{
    Detach();
}

bool VirtualPad::Attach(std::string& error)
{
    // A second Attach keeps the pad already connected instead of adding another.
    if (joystick != nullptr)
        return true;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
    {
        error = "game pads are not available in this run";
        return false;
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // With every button and axis named, SDL maps the pad as a standard game controller.
    description.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    description.name = "Zembrala script pad";
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    if (deviceIndex < 0)
    {
        error = SDL_GetError();
        return false;
    }
    controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
    {
        error = SDL_GetError();
        // The virtual joystick is already attached here, so it is removed again to leave nothing
        // behind.
        SDL_JoystickDetachVirtual(deviceIndex);
        return false;
    }
    // The joystick handle belongs to the controller and is not closed on its own.
    joystick = SDL_GameControllerGetJoystick(controller);
    // The triggers rest at the bottom of their range.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    // Flushes the resting trigger values so the pad's first report includes them.
    SDL_JoystickUpdate();
    return true;
}

void VirtualPad::Detach()
{
    if (joystick == nullptr)
        return;
    // Gone with the subsystem already when the window closed first.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0)
    {
        // The instance id is read while the controller is still open.
        const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
        SDL_GameControllerClose(controller);
        // Detaching takes a device index, so the index is found by matching the instance id across
        // the current joysticks.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance)
                SDL_JoystickDetachVirtual(i);
    }
    controller = nullptr;
    joystick = nullptr;
}

bool VirtualPad::Set(int button, bool down)
{
    if (joystick == nullptr)
        return false;
    if (button == PadButton::LeftTrigger || button == PadButton::RightTrigger)
    {
        const int axis =
            button == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        // A trigger is either fully pulled (axis maximum) or at rest (axis minimum); nothing in
        // between is set.
        SDL_JoystickSetVirtualAxis(joystick, axis, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
    }
    else
    {
        const int sdl = SdlButtonOf(button);
        if (sdl < 0)
            return false;
        SDL_JoystickSetVirtualButton(joystick, sdl, down ? SDL_PRESSED : SDL_RELEASED);
    }
    SDL_JoystickUpdate();
    return true;
}

bool VirtualPad::SetLeftStick(int x, int y)
{
    if (joystick == nullptr)
        return false;
    // x and y are expected in SDL's axis range, -32768 to 32767, the range of the Sint16 they are
    // cast to.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    SDL_JoystickUpdate();
    return true;
}
