#pragma once
// What a script acts on: the window's event path, its top mode, its screen and the run itself.
// The game's window is the real host; tests give a fake.
#include <string>

class ApplicationMode;
struct WindowEvent;

class IScriptHost
{
public:
    virtual ~IScriptHost() = default;

    // Seconds of game time since the run started.
    virtual double GetGameTime() const = 0;
    // Input as a person's would arrive.
    virtual void SendEvent(const WindowEvent& event) = 0;
    // Connects the script's own game pad; false, with the reason, when the run can have none.
    virtual bool ConnectPad(std::string& error) = 0;
    // Pulls the script's pad out; nothing when it is not connected.
    virtual void DisconnectPad() = 0;
    // Sets a PadButton of the script's pad; its change enters the event queue as a real pad's
    // would. False, with the reason, when it cannot.
    virtual bool SetPadButton(int button, bool down, std::string& error) = 0;
    // Null while the stack is empty, or about to change.
    virtual ApplicationMode* GetTopMode() const = 0;
    // A readable name of the top mode for messages ("MainMenuMode").
    virtual std::string DescribeTopMode() const = 0;
    // The control the keys' focus rests on while its ring shows; "" when none.
    virtual std::string GetFocusedControl() const = 0;
    // Draws the current frame into the file; false when that failed.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Ends the run with the status; the message (empty on success) is for the person running it.
    virtual void Finish(int status, const std::string& message) = 0;
};
